// The upload queue against the hosted-server fake with its signed upload endpoint on the fake
// backend, on the manual clock: dedupe, done callbacks, cancelling, the address cache, what the
// server receives, the stall time-out, cancel-all and sign-out during a run; and the upload list.
#include "app/app_session_hooks.h"
#include "fake_hosting.h"
#include "file_move_routes.h"
#include "file_upload_routes.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "pages/cloud_server/server_manage/files/components/upload_type_dialog.h"
#include "pages/cloud_server/server_manage/files/components/uploading_files_list.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "services/cloud_server/file_upload_service.h"
#include "services/cloud_server/texts.h"
#include "services/cloud_server/uploading_files_notifier.h"
#include "signed_addresses.h"
#include "support/fake_backend.h"
#include "support/manual_clock.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kUploadPath = QStringLiteral("/dev/signed/upload");

QString addressPath(const QString& serverId) {
    return QStringLiteral("/servers/files/getUploadFile/") + serverId;
}

class FileUploadTest : public ::testing::Test {
protected:
    FileUploadTest() {
        provideApiServices(ctx.context(), backend);
        rows = &UploadingFilesNotifier::of(ctx.context());
        service = std::make_unique<FileUploadService>(ctx.context(), ctx->get<ApiService>(), *rows);
        ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(nullptr, service.get()));
        for (const char* id : {"s1", "s2"})
            hosting.addServer(id, [](dev::FakeFileTree& tree, const QDateTime& now) {
                tree.seedFolder("/world/", now);
                tree.seedFolder("/a &#+ b/", now);
            });
        dev::addFileUploadRoutes(hosting, addresses);
        mountHosting(backend, hosting);
        for (const dev::DevRoute& route : addresses.routes())
            backend.addRoute(route.method, route.pattern, route.handler);
    }

    PickedFile local(const QString& name, const QByteArray& bytes, const QString& fileName = {}) {
        const QString path = dir.filePath(fileName.isEmpty() ? QString::number(++m_files) : fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return PickedFile{path, name, bytes.size()};
    }

    void add(const QList<PickedFile>& files, const QString& folder = QStringLiteral("/world/"),
             const QString& serverId = QStringLiteral("s1")) {
        UploadingFilesList::addFiles(nullptr, files, serverId, folder, [this] { ++done; });
    }

    // The queue has nothing left to send and every API answer was used. (A held answer to an
    // aborted upload stays held: its connection is gone.)
    void settle() {
        EXPECT_TRUE(waitUntil([&] {
            for (const UploadTask& task : service->queue())
                if (task.status == UploadTaskStatus::pending || task.status == UploadTaskStatus::uploading)
                    return false;
            return !service->isProcessing() && allAnswersHandled(ctx.context());
        }));
        QCoreApplication::processEvents();
    }

    QStringList rowNames() const {
        QStringList names;
        for (const UploadingFileInfo& row : rows->rows())
            names << row.name;
        return names;
    }

    QByteArray stored(const QString& file, const QString& serverId = QStringLiteral("s1")) {
        try {
            return hosting.tree(serverId)->read(file);
        } catch (const dev::FakeTreeError&) {
            return "<missing>";
        }
    }

    TestContext ctx;
    dev::SignedAddresses addresses{ctx.clock()};
    dev::FakeHosting hosting{ctx.clock()};
    FakeBackend backend;
    QTemporaryDir dir;
    UploadingFilesNotifier* rows = nullptr;
    std::unique_ptr<FileUploadService> service;
    int done = 0;

private:
    int m_files = 0;
};

TEST_F(FileUploadTest, SkipsNamesQueuedListedOrJustCompletedAndCallsBackOncePerFile) {
    ctx.clock().holdSleeps(); // completed rows stay until the clock passes their 2 s
    rows->add(UploadingFileInfo{"listed.txt", 0, 0, 1, 0});
    add({local("a.txt", "first a"), local("b.txt", "b"), local("a.txt", "second a"),
         local("listed.txt", "x")});
    EXPECT_EQ(rowNames(), (QStringList{"listed.txt", "a.txt", "b.txt"}));
    add({local("b.txt", "queued again")}); // still queued
    settle();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(stored("/world/a.txt"), "first a");
    EXPECT_EQ(stored("/world/b.txt"), "b");
    EXPECT_EQ(stored("/world/listed.txt"), "<missing>");

    add({local("a.txt", "completed just now"), local("c.txt", "c")});
    settle();
    EXPECT_EQ(done, 3);
    EXPECT_EQ(stored("/world/a.txt"), "first a");
    EXPECT_EQ(rowNames(), (QStringList{"listed.txt", "a.txt", "b.txt", "c.txt"}));
    const UploadingFileInfo& c = rows->rows().back();
    EXPECT_EQ(c.progress, 1.0);
    EXPECT_EQ(c.uploaded, 1);
    EXPECT_EQ(c.total, 1);

    ctx.clock().advance(std::chrono::seconds(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(rowNames(), QStringList{"listed.txt"});
    EXPECT_TRUE(service->queue().isEmpty());
    add({local("a.txt", "again later")});
    settle();
    EXPECT_EQ(stored("/world/a.txt"), "again later");
    EXPECT_EQ(done, 4);
}

TEST_F(FileUploadTest, AnEmptyFileShowsNoProgressAndLeavesTwoSecondsLater) {
    ctx.clock().holdSleeps();
    add({local("empty.bin", "")});
    settle();
    ASSERT_EQ(rowNames(), QStringList{"empty.bin"});
    EXPECT_EQ(rows->rows()[0].progress, 0.0);
    EXPECT_EQ(stored("/world/empty.bin"), "");
    ctx.clock().advance(std::chrono::milliseconds(1999));
    EXPECT_EQ(rowNames(), QStringList{"empty.bin"});
    ctx.clock().advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(rowNames().isEmpty());
    EXPECT_EQ(done, 1);
}

TEST_F(FileUploadTest, CancellingThePendingOrTheRunningFile) {
    backend.enqueue(kUploadPath, FakeAnswer::raw(200, "text/plain", "ok").heldBack());
    add({local("running.bin", QByteArray(4096, 'r')), local("pending.bin", "p"), local("next.bin", "n")});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    service->cancelUpload("pending.bin"); // never starts; the running upload goes on
    EXPECT_EQ(rowNames(), (QStringList{"running.bin", "next.bin"}));
    EXPECT_EQ(backend.heldCount(), 1);

    service->cancelUpload("running.bin"); // aborted; the next file starts
    settle();
    EXPECT_EQ(stored("/world/next.bin"), "n");
    EXPECT_EQ(stored("/world/pending.bin"), "<missing>");
    EXPECT_EQ(backend.count(kUploadPath), 2);
    EXPECT_EQ(done, 1); // only for next.bin
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
    service->cancelUpload("gone.bin"); // nothing queued of that name: nothing happens
}

TEST_F(FileUploadTest, TheUploadAddressIsAskedPerServerAndKeptWhileTheQueueRuns) {
    backend.enqueue(addressPath("s1"), FakeAnswer::envelope(500, QStringLiteral("签名服务不可用")));
    add({local("first.txt", "1"), local("second.txt", "2"), local("third.txt", "3")});
    settle();
    // The first file fails on its address; the second asks again and the third reuses it.
    EXPECT_EQ(ctx.toasts().errors().filter(upload_queue_texts::kUploadFailed),
              QStringList{upload_queue_texts::kUploadFailed + "first.txt"});
    EXPECT_EQ(stored("/world/first.txt"), "<missing>");
    EXPECT_EQ(stored("/world/third.txt"), "3");
    EXPECT_EQ(backend.count(addressPath("s1")), 2);
    EXPECT_EQ(done, 2);

    // A batch after the queue ran empty asks again; two servers' tasks each go to their own.
    service->addToQueue("s1", "/world/", {local("s1.txt", "one")}, {});
    service->addToQueue("s2", "/world/", {local("s2.txt", "two")}, {});
    settle();
    EXPECT_EQ(backend.count(addressPath("s1")), 3);
    EXPECT_EQ(backend.count(addressPath("s2")), 1);
    EXPECT_EQ(stored("/world/s1.txt", "s1"), "one");
    EXPECT_EQ(stored("/world/s2.txt", "s2"), "two");
    EXPECT_EQ(stored("/world/s1.txt", "s2"), "<missing>");
}

TEST_F(FileUploadTest, TheServerReceivesTheFolderAndNamesUnchangedAndNoToken) {
    add({local("sub/dir/x y.txt", "nested", "we\"ird.txt")}, QStringLiteral("/a &#+ b/"));
    settle();
    EXPECT_EQ(stored("/a &#+ b/sub/dir/x y.txt"), "nested");
    const FakeRequest upload = backend.requestsTo(kUploadPath).at(0);
    EXPECT_EQ(upload.queryValue("directory"), "/a &#+ b/");
    EXPECT_FALSE(upload.hasHeader("Authorization"));
    EXPECT_TRUE(upload.body.contains("name=\"files\"; filename=\"weird.txt\"")) << upload.body.toStdString();
    EXPECT_TRUE(upload.body.contains("sub/dir/x y.txt"));
}

TEST_F(FileUploadTest, FailuresOfTheFileAndOfTheServerFailThatFileOnly) {
    backend.enqueue(kUploadPath, FakeAnswer::raw(403, "text/plain", "expired"));
    add({local("refused.txt", "r"), PickedFile{std::nullopt, "no-path.txt", 3},
         PickedFile{dir.filePath("missing"), "missing.txt", 3}, local("fine.txt", "f")});
    settle();
    EXPECT_EQ(ctx.toasts().errors(), (QStringList{upload_queue_texts::kUploadFailed + "refused.txt",
                                                  upload_queue_texts::kUploadFailed + "no-path.txt",
                                                  upload_queue_texts::kUploadFailed + "missing.txt"}));
    EXPECT_EQ(stored("/world/fine.txt"), "f");
    EXPECT_EQ(done, 1);
}

TEST_F(FileUploadTest, AStalledUploadFailsAndTheQueueGoesOn) {
    service->setStallTimeout(std::chrono::milliseconds(300));
    backend.enqueue(kUploadPath, FakeAnswer::raw(200, "text/plain", "late").heldBack());
    add({local("stalled.bin", "s"), local("after.bin", "a")});
    settle();
    EXPECT_EQ(stored("/world/after.bin"), "a");
    EXPECT_EQ(ctx.toasts().errors(), QStringList{upload_queue_texts::kUploadFailed + "stalled.bin"});
    EXPECT_EQ(done, 1);
}

TEST_F(FileUploadTest, CancelAllWhileTheAddressIsAskedThenANewBatchRunsAlone) {
    backend.enqueue(addressPath("s1"), FakeAnswer::ok(Json("http://127.0.0.1:1/never")).heldBack());
    add({local("old.txt", "o")});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    service->cancelAllUploads();
    EXPECT_FALSE(service->isProcessing());
    EXPECT_TRUE(rowNames().isEmpty());
    add({local("new.txt", "n")});
    ASSERT_TRUE(waitUntil([&] { return stored("/world/new.txt") == "n"; }));
    backend.releaseHeld(); // the stale run ends without touching anything
    settle();
    EXPECT_EQ(backend.count(kUploadPath), 1);
    EXPECT_EQ(stored("/world/old.txt"), "<missing>");
    EXPECT_FALSE(service->isProcessing());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
}

TEST_F(FileUploadTest, SignOutDuringAnUploadLeavesNoRowAndRunsNoCallback) {
    backend.enqueue(kUploadPath, FakeAnswer::raw(200, "text/plain", "ok").heldBack());
    add({local("mine.txt", "m"), local("also.txt", "a")});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    ctx->session().advance();
    AppSessionHooks(ctx.context()).clearUserState();
    settle();
    EXPECT_TRUE(rowNames().isEmpty());
    EXPECT_TRUE(service->queue().isEmpty());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(backend.count(kUploadPath), 1);
}

TEST(UploadStats, SpeedIsSmoothedAndIgnoresCloseSamples) {
    const QDateTime start(QDate(2026, 1, 1), QTime(12, 0));
    UploadStats stats{start, 0, 0};
    EXPECT_EQ(stats.update(start.addMSecs(1000), 1000000), 1000000);
    EXPECT_EQ(stats.update(start.addMSecs(2000), 3000000), 1333333);
    EXPECT_EQ(stats.update(start.addMSecs(2050), 9000000), 1333333); // under 100 ms
    EXPECT_EQ(stats.bytes, 9000000);
    EXPECT_EQ(stats.update(start.addMSecs(3050), 9000000), 1333333); // nothing new
}

TEST(UploadingFilesListTexts, PercentAndSpeed) {
    struct Case {
        UploadingFileInfo row;
        const char* sizes;
        const char* percent;
    };
    const Case cases[] = {
        {{"a", 0.999, 999, 1000, 0}, "999 B / 1000 B • 0 B/s", "99%"},
        {{"b", 0.5, 512, 1024, 1536}, "512 B / 1 KB • 1.5 KB/s", "50%"},
        {{"c", 1.0, 0, 0, 0}, "0 B / 0 B • 0 B/s", "100%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UploadingFilesList::sizeText(c.row), QString::fromUtf8(c.sizes))
            << c.row.name.toStdString();
        EXPECT_EQ(UploadingFilesList::percentText(c.row), c.percent);
    }
}

TEST_F(FileUploadTest, TheListShowsCountAndCancelAllOnlyWithRows) {
    UploadingFilesList list;
    list.resize(320, 450);
    list.show();
    EXPECT_TRUE(list.countLabel()->isHidden());
    EXPECT_TRUE(list.cancelAllButton()->isHidden());
    EXPECT_TRUE(list.emptyState()->isVisible());

    backend.enqueue(kUploadPath, FakeAnswer::raw(200, "text/plain", "ok").heldBack());
    add({local("one.bin", "1"), local("two.bin", "2"), local("three.bin", "3")});
    QCoreApplication::processEvents();
    EXPECT_EQ(list.countLabel()->text(), "3" + upload_list_texts::kCountSuffix);
    EXPECT_FALSE(list.cancelAllButton()->isHidden());

    // A row's close button removes the row and cancels its file.
    list.cancelRow("two.bin");
    EXPECT_EQ(rowNames(), (QStringList{"one.bin", "three.bin"}));
    list.cancelAll();
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info), QStringList{upload_list_texts::kAllCancelled});
    settle();
    EXPECT_TRUE(list.countLabel()->isHidden());
    EXPECT_TRUE(list.emptyState()->isVisible());
    EXPECT_EQ(done, 0);
}

TEST(UploadTypeDialog, YieldsTheChoiceOrNothingWhenDismissed) {
    TestContext ctx;
    QWidget window;
    window.resize(1280, 800);
    auto* host = new OverlayHost(&window);
    host->setAnimationsEnabled(false);
    host->registerIn(ctx.context());
    window.show();
    struct Case {
        const char* what;
        std::function<void(UploadTypeDialog&)> act;
        std::optional<UploadType> result;
    };
    const Case cases[] = {
        {"files", [](UploadTypeDialog& d) { QTest::mouseClick(d.filesOption(), Qt::LeftButton); },
         UploadType::files},
        {"folder", [](UploadTypeDialog& d) { QTest::mouseClick(d.folderOption(), Qt::LeftButton); },
         UploadType::folder},
        {"cancel", [](UploadTypeDialog& d) { d.choose(UploadType::cancel); }, UploadType::cancel},
        {"dismissed", [host](UploadTypeDialog& d) { host->closeModal(&d); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QCoro::Task<std::optional<UploadType>> shown = UploadTypeDialog::show(&window);
        QCoreApplication::processEvents();
        ASSERT_NE(host->topModal(), nullptr);
        auto* dialog = window.findChild<UploadTypeDialog*>();
        ASSERT_NE(dialog, nullptr);
        c.act(*dialog);
        EXPECT_EQ(runTask(std::move(shown)), c.result);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The signed upload endpoint, called as both backends call it.
TEST(FileUploadRoutes, TheSignedEndpointWritesSafeNamesOnly) {
    ManualClock clock;
    dev::SignedAddresses addresses(clock);
    dev::FakeHosting hosting(clock);
    hosting.addServer("s1",
                      [](dev::FakeFileTree& tree, const QDateTime& now) { tree.seedFolder("/w/", now); });
    dev::addFileUploadRoutes(hosting, addresses);
    dev::DevRequest ask;
    ask.method = "GET";
    ask.params.insert("serverId", "s1");
    ask.headers.insert("host", "127.0.0.1:1");
    const auto route =
        std::find_if(hosting.apiRoutes().begin(), hosting.apiRoutes().end(),
                     [](const dev::DevRoute& r) { return r.pattern.contains("getUploadFile"); });
    ASSERT_NE(route, hosting.apiRoutes().end());
    const QUrl address(
        QString::fromStdString(Json::parse(route->handler(ask).body)["body"].get<std::string>()));
    ASSERT_EQ(address.path(), "/dev/signed/upload");

    const auto post = [&](const QByteArray& name, const QUrlQuery& signature) {
        dev::DevRequest upload;
        upload.method = "POST";
        upload.params.insert("resource", "upload");
        upload.query = signature;
        upload.query.addQueryItem("directory", "/w/");
        upload.headers.insert("content-type", "multipart/form-data; boundary=XX");
        upload.body =
            "--XX\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\n" + name +
            "\r\n--XX\r\nContent-Disposition: form-data; name=\"files\"; filename=\"f\"\r\n\r\nbytes"
            "\r\n--XX--\r\n";
        return addresses.resolve(upload).httpStatus;
    };
    const QUrlQuery signature(address);
    struct Case {
        QByteArray name;
        int status;
    };
    const Case cases[] = {{"in/new/x.txt", 200}, {"../x.txt", 400}, {"in/../../x", 400},
                          {"/etc/x", 400},       {"", 400},         {QByteArray("a\0b", 3), 400}};
    for (const Case& c : cases)
        EXPECT_EQ(post(c.name, signature), c.status) << c.name.toStdString();
    EXPECT_EQ(hosting.tree("s1")->read("/w/in/new/x.txt"), "bytes");
    QUrlQuery forged = signature;
    forged.removeQueryItem("expires");
    forged.addQueryItem("expires", "9999999999");
    EXPECT_EQ(post("y.txt", forged), 403);
    EXPECT_EQ(post("y.txt", QUrlQuery()), 403);
    clock.advance(std::chrono::seconds(601));
    EXPECT_EQ(post("y.txt", signature), 403);
}

TEST(FileMoveRoutes, ResolvesTargetsAgainstTheFolder) {
    struct Case {
        const char* base;
        const char* relative;
        std::optional<QString> result;
    };
    const Case cases[] = {
        {"/a/b/", "maps/x", "/a/b/maps/x"}, {"/a/b/", "../../x", "/x"}, {"/a/", "../../x", std::nullopt},
        {"/a/", "/c/d/", "/c/d/"},          {"/", "./y", "/y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dev::resolveAgainst(c.base, c.relative), c.result) << c.base << " " << c.relative;
}

} // namespace
