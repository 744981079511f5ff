// The files page against the hosted-server fake on the fake backend: the path helpers, the
// history, the folder cache with its quiet refreshes, joined loads, late and failed answers, and
// closing while a load runs.
#include "fake_hosting.h"
#include "pages/cloud_server/server_files_page.h"
#include "pages/cloud_server/server_manage/files/components/file_breadcrumb.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "pages/cloud_server/server_manage/files/components/file_list_view.h"
#include "pages/cloud_server/server_manage/files/components/linear_loading_indicator.h"
#include "pages/cloud_server/server_manage/files/file_list_changes.h"
#include "pages/cloud_server/server_manage/files/navigation_history.h"
#include "pages/cloud_server/server_manage/files/server_path.h"
#include "providers/cloud_server_provider.h"
#include "services/cloud_server/server_file_uploads.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("s1");
const QString kListing = QStringLiteral("/servers/files/getFilesList");

TEST(ServerPath, ParentAndAbsolutePaths) {
    const std::pair<const char*, const char*> parents[] = {
        {"/", "/"}, {"/a/", "/"}, {"/a/b/", "/a/"}, {"/a/b.txt", "/a/"}, {"name", "/"},
    };
    for (const auto& [path, parent] : parents)
        EXPECT_EQ(ServerPath::getParentDirectory(path), parent) << path;
    struct Case {
        const char* base;
        const char* relative;
        const char* result;
    };
    const Case cases[] = {
        {"/a/b/", "../", "/a/"},  {"/a/b/", "../../", "/"}, {"/", "../", "/"},
        {"/a/", "./x/", "/a/x/"}, {"/a/", "/z", "/z"},      {"/a/b/", "../../../c", "/c/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerPath::getAbsolutePath(c.base, c.relative), c.result) << c.base << " + " << c.relative;
}

TEST(NavigationHistory, BackTwiceThenANewVisitDropsTheForwardEntries) {
    NavigationHistory history;
    history.add("/a/");
    history.add("/a/b/");
    EXPECT_EQ(history.back(), "/a/");
    EXPECT_EQ(history.back(), "/");
    EXPECT_EQ(history.back(), std::nullopt);
    EXPECT_EQ(history.entries(), (QStringList{"/", "/a/", "/a/b/"})); // back moves the index only
    EXPECT_EQ(history.forward(), "/a/");
    EXPECT_EQ(history.back(), "/");
    history.add("/c/");
    EXPECT_EQ(history.entries(), (QStringList{"/", "/c/"}));
    EXPECT_EQ(history.index(), 1);
    EXPECT_EQ(history.forward(), std::nullopt);
}

FileItem item(const QString& path, qint64 size, qint64 seconds, FileType type = FileType::text) {
    FileItem i;
    i.path = path;
    i.name = path.section(QLatin1Char('/'), -1);
    i.size = size;
    i.type = type;
    i.modified = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return i;
}

TEST(HasFileListChanges, ComparesPathsSizesAndTimesOnly) {
    const QList<FileItem> old{item("/a", 1, 100), item("/b", 2, 200)};
    struct Case {
        const char* what;
        QList<FileItem> fresh;
        bool changed;
    };
    FileItem picture = item("/b", 2, 200, FileType::image);
    picture.url = QStringLiteral("http://127.0.0.1/b");
    FileItem local = item("/b", 2, 200);
    local.modified = local.modified.toLocalTime();
    const Case cases[] = {
        {"same, other order", {item("/b", 2, 200), item("/a", 1, 100)}, false},
        {"kind and address only", {item("/a", 1, 100), picture}, false},
        {"one more", {item("/a", 1, 100), item("/b", 2, 200), item("/c", 0, 0)}, true},
        {"renamed", {item("/a", 1, 100), item("/c", 2, 200)}, true},
        {"size", {item("/a", 1, 100), item("/b", 3, 200)}, true},
        {"time", {item("/a", 1, 100), item("/b", 2, 201)}, true},
        {"time zone flag", {item("/a", 1, 100), local}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasFileListChanges(old, c.fresh), c.changed) << c.what;
}

// Counts what the page asks of the upload queue.
class RecordingUploads final : public ServerFileUploads {
public:
    QCoro::Task<> uploadFiles(QString, QList<PickedFile>, std::function<void()>, QString) override {
        co_return;
    }
    void cancelUpload(const QString&) override {}
    void cancelAllUploads() override { ++cancelAll; }

    int cancelAll = 0;
};

Json entry(const char* name, const char* mime, qint64 size, qint64 seconds) {
    return Json{{"type", mime},     {"file_size", size}, {"last_modified", seconds},
                {"basename", name}, {"extension", ""},   {"url", nullptr}};
}

class ServerFilesPageTest : public ::testing::Test {
protected:
    ServerFilesPageTest() {
        provideApiServices(ctx.context(), backend);
        ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(nullptr, &uploads));
        hosting.addServer(kServer, [](dev::FakeFileTree& tree, const QDateTime& now) {
            tree.seedFile("/top.txt", "top", now);
            tree.seedFile("/a/x.txt", "x", now);
            tree.seedFolder("/a/b/", now);
            tree.seedFolder("/c/", now);
        });
        mountHosting(backend, hosting);
    }

    ServerFilesPage& open() {
        page = std::make_unique<ServerFilesPage>(kServer);
        page->resize(900, 600);
        page->show();
        settle();
        return *page;
    }

    // Every answer asked for so far has arrived and been used.
    void settle() {
        EXPECT_TRUE(waitUntil([&] { return backend.heldCount() == 0 && allAnswersHandled(ctx.context()); }));
        QCoreApplication::processEvents();
    }

    QStringList paths() const {
        QStringList out;
        for (const FileItem& i : page->files())
            out << i.path;
        return out;
    }

    QStringList listedFolders() const {
        QStringList out;
        for (const FakeRequest& r : backend.requestsTo(kListing))
            out << r.queryValue("path");
        return out;
    }

    dev::FakeFileTree& tree() { return *hosting.tree(kServer); }

    TestContext ctx;
    dev::FakeHosting hosting{ctx.clock()};
    FakeBackend backend;
    RecordingUploads uploads;
    std::unique_ptr<ServerFilesPage> page;
};

TEST_F(ServerFilesPageTest, OpensTheRootAsAGridAndEntersFolders) {
    open();
    EXPECT_EQ(paths(), (QStringList{"/a/", "/c/", "/top.txt"}));
    EXPECT_FALSE(page->isLoading());
    EXPECT_TRUE(page->isGridView());
    EXPECT_EQ(page->breadcrumb()->segments().size(), 1);

    // The second press of a double click comes as the toolkit's double-click event.
    const QPoint folder = page->gridView()->entryRect(0).center();
    QTest::mouseClick(page->gridView()->viewport(), Qt::LeftButton, {}, folder);
    QTest::mouseDClick(page->gridView()->viewport(), Qt::LeftButton, {}, folder);
    QTest::mouseRelease(page->gridView()->viewport(), Qt::LeftButton, {}, folder);
    settle();
    EXPECT_EQ(page->currentPath(), "/a/");
    EXPECT_EQ(paths(), (QStringList{"/a/b/", "/a/x.txt"}));
    EXPECT_EQ(page->breadcrumb()->segments().size(), 2);
    page->handleFileDoubleTap(page->files()[1]); // a file opens nothing yet
    EXPECT_EQ(page->currentPath(), "/a/");

    page->toggleViewMode();
    EXPECT_FALSE(page->isGridView());
    EXPECT_EQ(static_cast<QStackedWidget*>(page->listView()->parentWidget())->currentWidget(),
              page->listView());
    EXPECT_EQ(page->currentPath(), "/a/"); // the folder, the cache and the selection stay
    EXPECT_EQ(page->folderCache().size(), 2);
}

TEST_F(ServerFilesPageTest, HistoryOfTheNavigations) {
    open();
    // At the root with one entry: none of these does anything.
    page->navigateBack();
    page->navigateForward();
    page->navigateUp();
    page->navigateHome();
    page->navigateToPath("/");
    EXPECT_EQ(page->history().entries(), QStringList{"/"});

    page->navigateToPath("/a/");
    page->navigateToPath("/a/b/");
    page->navigateToPath("/a/b/"); // the current folder: no entry
    page->navigateForward();       // at the last entry: nothing
    page->navigateBack();
    page->navigateBack();
    EXPECT_EQ(page->currentPath(), "/");
    EXPECT_EQ(page->history().entries(), (QStringList{"/", "/a/", "/a/b/"}));
    page->navigateToPath("/c/");
    EXPECT_EQ(page->history().entries(), (QStringList{"/", "/c/"}));
    page->navigateUp();
    page->navigateToPath("/a/b/");
    page->navigateHome();
    EXPECT_EQ(page->history().entries(), (QStringList{"/", "/c/", "/", "/a/b/", "/"}));
    settle();
}

TEST_F(ServerFilesPageTest, InvalidationRemovesTheFolderAndItsParent) {
    struct Case {
        const char* path;
        QStringList left;
    };
    const Case cases[] = {{"/", {"/a/", "/a/b/"}}, {"/a/b/", {"/"}}, {"/a/b.txt", {"/", "/a/b/"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        open();
        page->navigateToPath("/a/b/");
        page->navigateToPath("/a/");
        settle();
        page->invalidateCache(c.path);
        QStringList cached = page->folderCache().keys();
        cached.sort();
        EXPECT_EQ(cached, c.left);
    }
}

TEST_F(ServerFilesPageTest, ACachedFolderShowsAtOnceAndRefreshesQuietly) {
    open();
    page->navigateToPath("/a/");
    settle();
    page->navigateBack();
    settle();
    tree().write("/a/new.txt", "new");
    backend.clearLog();

    page->navigateForward();
    // At once from the cache, without the loading bar, while the quiet refresh runs.
    EXPECT_EQ(paths(), (QStringList{"/a/b/", "/a/x.txt"}));
    EXPECT_FALSE(page->isLoading());
    EXPECT_FALSE(page->loadingIndicator()->isVisible());
    settle();
    EXPECT_EQ(listedFolders(), QStringList{"/a/"});
    EXPECT_EQ(paths(), (QStringList{"/a/b/", "/a/new.txt", "/a/x.txt"}));
}

TEST_F(ServerFilesPageTest, AQuietRefreshKeepsTheScreenForAKindChangeAndASelection) {
    open();
    const QList<FileItem> shown = page->files();
    ASSERT_EQ(shown.size(), 3);
    page->navigateToPath("/c/");
    settle();

    // The same entries with another kind: the screen keeps its items, the cache takes the new.
    Json sameAsImages = Json::array();
    for (const FileItem& i : shown)
        sameAsImages.push_back(entry(i.name.toUtf8().constData(),
                                     i.isFolder() ? "inode/directory" : "image/png", i.size,
                                     i.modified.toSecsSinceEpoch()));
    backend.enqueue(kListing, FakeAnswer::ok(sameAsImages));
    page->navigateBack();
    settle();
    EXPECT_EQ(page->files()[2].type, FileType::text);
    EXPECT_EQ(page->folderCache().value("/")[2].type, FileType::image);

    // A new file found while two entries are selected: the screen stays, the cache has it.
    tree().write("/late.txt", "late");
    page->navigateForward();
    settle();
    page->navigateBack();
    page->setSelectedPaths({"/a/", "/c/"}); // before the quiet refresh answers
    EXPECT_TRUE(page->statusStrip()->isVisible());
    settle();
    EXPECT_EQ(paths(), (QStringList{"/a/", "/c/", "/top.txt"}));
    EXPECT_EQ(page->folderCache().value("/").size(), 4);
    page->refreshCurrentFolder(); // the next refresh shows it
    settle();
    EXPECT_EQ(paths().size(), 4);
}

TEST_F(ServerFilesPageTest, TwoRefreshesSendOneRequest) {
    open();
    backend.clearLog();
    backend.enqueue(kListing, FakeAnswer::ok(Json::array({entry("one.txt", "text/plain", 1, 1)})).heldBack());
    page->refreshCurrentFolder();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(page->isLoading());
    page->refreshCurrentFolder();
    QCoreApplication::processEvents();
    backend.releaseHeld();
    settle();
    EXPECT_EQ(backend.requests().size(), 1u);
    EXPECT_EQ(paths(), QStringList{"/one.txt"});
    EXPECT_FALSE(page->isLoading());
}

TEST_F(ServerFilesPageTest, AnAnswerForAFolderLeftMeanwhileOnlyUpdatesTheCache) {
    open();
    backend.enqueue(kListing,
                    FakeAnswer::ok(Json::array({entry("late.txt", "text/plain", 1, 1)})).heldBack());
    page->navigateToPath("/a/");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(page->isLoading());
    page->navigateBack(); // the root is cached: shown at once
    EXPECT_FALSE(page->isLoading());
    backend.releaseHeld();
    settle();
    EXPECT_EQ(page->currentPath(), "/");
    EXPECT_EQ(paths(), (QStringList{"/a/", "/c/", "/top.txt"}));
    ASSERT_EQ(page->folderCache().value("/a/").size(), 1);
    EXPECT_EQ(page->folderCache().value("/a/")[0].path, "/a/late.txt");
}

TEST_F(ServerFilesPageTest, AFailedListingLeavesItemsAndCacheAndTurnsTheBarOff) {
    open();
    const QList<FileItem> before = page->files();
    struct Case {
        const char* what;
        FakeAnswer answer;
        QStringList toasts;
    };
    const Case cases[] = {
        {"failed request", FakeAnswer::envelope(500, "节点维护中"), {"节点维护中"}},
        {"wrong shape", FakeAnswer::ok(Json{{"list", Json::array()}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.toasts().clear();
        backend.enqueue(kListing, c.answer);
        page->refreshCurrentFolder();
        settle();
        EXPECT_FALSE(page->isLoading());
        EXPECT_EQ(page->files(), before);
        EXPECT_EQ(page->folderCache().value("/"), before);
        EXPECT_EQ(ctx.toasts().errors(), c.toasts);
    }
    // The failed load is gone: the next refresh asks again.
    backend.clearLog();
    page->refreshCurrentFolder();
    settle();
    EXPECT_EQ(listedFolders(), QStringList{"/"});

    // An uncached folder whose first load fails stays empty.
    backend.enqueue(kListing, FakeAnswer::envelope(500, "节点维护中"));
    page->navigateToPath("/c/");
    settle();
    EXPECT_TRUE(page->files().isEmpty());
    EXPECT_FALSE(page->isLoading());
    EXPECT_FALSE(page->folderCache().contains("/c/"));
}

TEST_F(ServerFilesPageTest, ClosingWhileALoadRunsTouchesNothingAndCancelsEveryUpload) {
    backend.enqueue(kListing,
                    FakeAnswer::ok(Json::array({entry("late.txt", "text/plain", 1, 1)})).heldBack());
    page = std::make_unique<ServerFilesPage>(kServer);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    page->refreshCurrentFolder(); // a second caller waits for the same load
    page.reset();
    EXPECT_EQ(uploads.cancelAll, 0); // queued, not run inside the page's end
    QCoreApplication::processEvents();
    EXPECT_EQ(uploads.cancelAll, 1);
    backend.releaseHeld();
    EXPECT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kListing), 1);
}

} // namespace
