#include "download_scripted_platform.h"
#include "overlay_fixture.h"
#include "services/platform/desktop/platform_service_desktop.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/file_download_dialog.h"
#include "widgets/dialogs/texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
namespace t = orvo::dialog_texts;

namespace {

class DownloadDialogTest : public test::OverlayFixture {
protected:
    DownloadDialogTest() {
        platform = &ctx->provide<PlatformService>(std::make_unique<test::ScriptedDownloadPlatform>());
    }

    // Opens the dialog and waits until it has asked the platform.
    FileDownloadDialog* open(FileDownloadTimings timings) {
        FileDownloadDialog* dialog =
            FileDownloadDialog::open(page.get(), QStringLiteral("world_2026-01-15.zip"),
                                     QStringLiteral("http://127.0.0.1:9/backup.zip"), timings);
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(test::waitUntil([&] { return platform->calls == 1; }));
        return dialog;
    }
    FileDownloadDialog* open() { return open(fast); }
    bool gone(QPointer<FileDownloadDialog> dialog) const { return !dialog || !dialog->isOpen(); }

    test::ScriptedDownloadPlatform* platform = nullptr;
    // Ticks often; the delayed closes stay long unless a test shortens them.
    FileDownloadTimings fast{5ms, 1h, 1h};
};

TEST_F(DownloadDialogTest, WithoutATotalTheStatusWaitsUntilDone) {
    FileDownloadDialog* dialog = open(FileDownloadTimings{5ms, 20ms, 1h});
    EXPECT_EQ(platform->lastName, QStringLiteral("world_2026-01-15.zip"));
    EXPECT_EQ(platform->lastUrl, QUrl(QStringLiteral("http://127.0.0.1:9/backup.zip")));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("fileName"))->text(),
              t::kFileName + QStringLiteral("world_2026-01-15.zip"));
    platform->progress(1000, -1);
    test::waitUntil([] { return false; }, 30ms); // several ticks
    platform->progress(5000, -1);
    test::waitUntil([] { return false; }, 30ms);
    EXPECT_EQ(dialog->statusText(), t::kPreparing);
    EXPECT_EQ(dialog->progress(), 0.0);

    QPointer<FileDownloadDialog> guard(dialog);
    platform->complete();
    EXPECT_EQ(dialog->statusText(), t::kDownloadDone);
    EXPECT_EQ(dialog->progress(), 1.0);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kDownloadDoneToast});
    EXPECT_TRUE(dialog->isOpen()); // for a moment
    EXPECT_TRUE(test::waitUntil([&] { return gone(guard); }));
}

TEST_F(DownloadDialogTest, ProgressTextShowsSizesAndSpeedEachTick) {
    FileDownloadDialog* dialog = open();
    platform->progress(512, 2048);
    ASSERT_TRUE(test::waitUntil([&] { return dialog->statusText() != t::kPreparing; }));
    // The first sample has no predecessor: speed 0.
    EXPECT_EQ(dialog->statusText(), QStringLiteral("下载中: 512 B / 2 KB • 0 B/s"));
    EXPECT_DOUBLE_EQ(dialog->progress(), 0.25);

    ctx.clock().advance(1000ms);
    platform->progress(1536, 2048); // 1 KB more in one second
    ASSERT_TRUE(test::waitUntil([&] { return dialog->progress() == 0.75; }));
    EXPECT_EQ(dialog->statusText(), QStringLiteral("下载中: 1.5 KB / 2 KB • 1 KB/s"));
    EXPECT_TRUE(dialog->isDownloading());
}

TEST_F(DownloadDialogTest, TransferShorterThanATickShowsOnlyDone) {
    FileDownloadDialog* dialog = open(FileDownloadTimings{1h, 1h, 1h});
    platform->progress(100, 100);
    platform->complete();
    EXPECT_EQ(dialog->statusText(), t::kDownloadDone);
    EXPECT_FALSE(dialog->isDownloading());
}

TEST_F(DownloadDialogTest, DismissedPickerLeavesTheDialogThatClosesWithoutAsking) {
    platform->dismissPicker = true;
    FileDownloadDialog* dialog = open();
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isDownloading(); }));
    EXPECT_EQ(dialog->statusText(), t::kPreparing);
    EXPECT_EQ(dialog->progress(), 0.0);
    EXPECT_TRUE(dialog->isOpen());
    dialog->findChild<DialogButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(dialog->confirmation(), nullptr);
    EXPECT_TRUE(host->modalLayers().isEmpty()); // no confirmation was left open
}

TEST_F(DownloadDialogTest, CancelAsksThenStopsTheTransferAndClosesAtOnce) {
    FileDownloadDialog* dialog = open();
    QPointer<FileDownloadDialog> guard(dialog);
    // The barrier does not close it; the close icon asks first.
    QTest::mouseClick(host->topModal(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(dialog->isOpen());
    dialog->findChild<DialogButton*>(QStringLiteral("closeButton"))->click();
    ConfirmDialog* confirmation = dialog->confirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(host->topModal()->card(), confirmation);
    EXPECT_EQ(confirmation->findChild<QLabel*>(QStringLiteral("title"))->text(), t::kConfirmCancelTitle);
    EXPECT_EQ(confirmation->findChild<QLabel*>(QStringLiteral("content"))->text(), t::kConfirmCancelMessage);
    ASSERT_NE(confirmation->cancelButton(), nullptr);

    confirmation->confirmButton()->click();
    EXPECT_TRUE(platform->cancelled());
    EXPECT_FALSE(dialog->isOpen()); // at once, before the late error
    // The late "下载已取消" arrives and changes nothing.
    ASSERT_TRUE(test::waitUntil([&] { return !platform->active(); }));
    ASSERT_TRUE(test::waitUntil([&] { return host->modalLayers().isEmpty(); }));
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(DownloadDialogTest, DecliningTheConfirmationKeepsDownloading) {
    FileDownloadDialog* dialog = open();
    QTest::keyClick(dialog->findChild<DialogButton*>(QStringLiteral("cancelButton")), Qt::Key_Escape);
    ConfirmDialog* confirmation = dialog->confirmation();
    ASSERT_NE(confirmation, nullptr); // a back request asks like the buttons
    dialog->requestClose();           // a second request opens no second confirmation
    EXPECT_EQ(host->modalLayers().size(), 2);
    confirmation->cancelButton()->click();
    EXPECT_FALSE(platform->cancelled());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(dialog->isDownloading());
    platform->progress(10, 20);
    ASSERT_TRUE(test::waitUntil([&] { return dialog->progress() == 0.5; }));
}

TEST_F(DownloadDialogTest, EndWhileTheConfirmationIsOpenClosesOnlyTheDownloadDialog) {
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case& c : {Case{"completes", false}, Case{"fails", true}}) {
        SCOPED_TRACE(c.name);
        platform->calls = 0;
        FileDownloadDialog* dialog = open(FileDownloadTimings{5ms, 20ms, 20ms});
        QPointer<FileDownloadDialog> guard(dialog);
        dialog->requestClose();
        QPointer<ConfirmDialog> confirmation = dialog->confirmation();
        ASSERT_TRUE(confirmation);

        if (c.fails) {
            platform->fail(QStringLiteral("连接中断"));
            EXPECT_EQ(dialog->statusText(), t::kDownloadFailed + QStringLiteral("连接中断"));
        } else {
            platform->complete();
            EXPECT_EQ(dialog->statusText(), t::kDownloadDone);
        }
        // The download dialog goes from beneath; the confirmation stays until answered.
        ASSERT_TRUE(test::waitUntil([&] { return gone(guard); }));
        ASSERT_TRUE(confirmation && confirmation->isOpen());
        EXPECT_EQ(host->topModal()->card(), confirmation.data());

        confirmation->confirmButton()->click();
        ASSERT_TRUE(test::waitUntil([&] { return host->modalLayers().isEmpty(); }));
    }
}

TEST_F(DownloadDialogTest, FailureStaysShownThenClosesByItself) {
    FileDownloadDialog* dialog = open(FileDownloadTimings{5ms, 1h, 40ms});
    QPointer<FileDownloadDialog> guard(dialog);
    platform->fail(QStringLiteral("磁盘已满"));
    EXPECT_EQ(dialog->statusText(), t::kDownloadFailed + QStringLiteral("磁盘已满"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("status"))->text(), dialog->statusText());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(ctx.toasts().all().empty()); // no toast for a failure
    ASSERT_TRUE(test::waitUntil([&] { return gone(guard); }));
}

TEST_F(DownloadDialogTest, ShowCompletesWhenClosedAndAGoneDialogCancelsItsTransfer) {
    auto shown =
        FileDownloadDialog::show(page.get(), QStringLiteral("a.txt"), QStringLiteral("http://127.0.0.1:9/a"));
    ASSERT_TRUE(test::waitUntil([&] { return platform->calls == 1; }));
    auto* dialog = qobject_cast<FileDownloadDialog*>(host->topModal()->card());
    ASSERT_NE(dialog, nullptr);
    // The window goes away with the dialog while it still downloads.
    page.reset();
    EXPECT_TRUE(platform->cancelled());
    test::runTask(std::move(shown));
    ASSERT_TRUE(test::waitUntil([&] { return !platform->active(); })); // the late error finds nobody
}

} // namespace

namespace {

// The dialog over the desktop service, downloading from a loopback server.
class DesktopDownloadDialogTest : public test::OverlayFixture {
protected:
    DesktopDownloadDialogTest() {
        desktop = &ctx->provide<PlatformService>(std::make_unique<DesktopPlatformService>(ctx.context()));
        desktop->setSaveFilePicker([this](const QString&) { return target; });
        backend.setAnswer(QStringLiteral("/files/save.bin"),
                          test::FakeAnswer::raw(200, "application/octet-stream", QByteArray(300000, 'x')));
    }
    FileDownloadDialog* open() {
        return FileDownloadDialog::open(page.get(), QStringLiteral("save.bin"),
                                        backend.rootUrl() + QStringLiteral("/files/save.bin"),
                                        FileDownloadTimings{5ms, 20ms, 1h});
    }

    DesktopPlatformService* desktop = nullptr;
    test::FakeBackend backend;
    QTemporaryDir dir;
    QString target;
};

TEST_F(DesktopDownloadDialogTest, DownloadsToThePickedFile) {
    target = dir.filePath(QStringLiteral("save.bin"));
    QPointer<FileDownloadDialog> dialog = open();
    ASSERT_TRUE(test::waitUntil([&] { return dialog && dialog->statusText() == t::kDownloadDone; }));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 300000);
    EXPECT_TRUE(test::waitUntil([&] { return !dialog || !dialog->isOpen(); }));
}

TEST_F(DesktopDownloadDialogTest, DismissedPickerEndsTheDownloadingState) {
    target.clear();
    FileDownloadDialog* dialog = open();
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isDownloading(); }));
    EXPECT_EQ(dialog->statusText(), t::kPreparing);
    EXPECT_TRUE(backend.requests().empty());
}

} // namespace
