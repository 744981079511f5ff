// The backups page: the downloaded file's name, the views by limit, deletions and lock toggles in
// progress per backup, and the download address check.
#include "cloud_server/server_store_fixture.h"
#include "foundation/safe_file_name.h"
#include "pages/cloud_server/server_manage/backup/backup_delete_dialog.h"
#include "pages/cloud_server/server_manage/backup/backup_file_name.h"
#include "pages/cloud_server/server_manage/backup/backup_list_skeleton.h"
#include "pages/cloud_server/server_manage/backup/create_backup_dialog.h"
#include "pages/cloud_server/server_manage/backup/server_backup_page.h"
#include "ui_kit/download_scripted_platform.h"
#include "widgets/cloud_server/circle_icon_button.h"
#include "widgets/cloud_server/list_count_bar.h"
#include "widgets/cloud_server/list_error_view.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/file_download_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/placeholder_animation.h"
#include "widgets/popup/custom_tooltip.h"

#include <QLabel>
#include <QScrollArea>
#include <ctime>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kBackups = QStringLiteral("/servers/backups/getBackups/s1");

QString deletePath(const char* uuid) {
    return QStringLiteral("/servers/backups/delete/s1/") + QString::fromLatin1(uuid);
}

QString lockPath(const char* uuid) {
    return QStringLiteral("/servers/backups/lock/s1/") + QString::fromLatin1(uuid);
}

Json backupJson(const char* uuid, const char* name, bool locked = false,
                const char* createdAt = "2025-01-01T10:00:00Z") {
    return Json{{"uuid", uuid},  {"is_successful", true},   {"is_locked", locked},           {"name", name},
                {"bytes", 1536}, {"created_at", createdAt}, {"ignored_files", Json::array()}};
}

Json twoBackups() {
    return Json::array({backupJson("u1", "world"), backupJson("u2", "每日备份")});
}

// Runs with the process's time zone set to one far from UTC, then restores it.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

class ServerBackupPageTest : public ServerStoreFixture {
protected:
    void withLimit(qint64 limit) {
        Json server = serverJson({"s1"});
        server["backupLimit"] = limit;
        // No daemon: the record stays as set, and no request is left waiting.
        backend.setAnswer(QStringLiteral("/servers/getWebsocket/s1"),
                          FakeAnswer::envelope(500, QStringLiteral("无守护进程")));
        store->setServers({std::make_shared<CloudServer>(CloudServer::fromJson(server))});
    }

    ServerBackupPage& showPage(const QString& id = QStringLiteral("s1")) {
        page = new ServerBackupPage(id, window.get());
        window->layout()->addWidget(page);
        window->show();
        return *page;
    }

    void waitLoaded() {
        ASSERT_TRUE(waitUntil([&] { return !page->backups().isLoading(); }));
    }

    template <class T> T* dialog() const { return host->findChild<T*>(); }

    // Opens the delete dialog of a shown backup and presses "删除".
    BackupDeleteDialog* startDeletion(const char* uuid) {
        page->cardButton(QString::fromLatin1(uuid), ServerBackupPage::Action::Delete)->click();
        for (BackupDeleteDialog* d : host->findChildren<BackupDeleteDialog*>())
            if (d->isOpen()) {
                d->deleteButton()->click();
                return d;
            }
        ADD_FAILURE() << "no delete dialog";
        return nullptr;
    }

    QString hintText() const {
        auto* hint = page->contentView()->findChild<QLabel*>(QStringLiteral("hint"));
        return hint ? hint->text() : QString();
    }

    ServerBackupPage* page = nullptr;
};

} // namespace

TEST(BackupFileName, TheNameIsMadeSafeCappedAndDatedAsReceived) {
    const TimeZoneScope zone("Asia/Shanghai");
    const QString hundred(100, u'x');
    const QString emojiAtCut = QString(99, u'x') + QStringLiteral("😀");
    struct Case {
        QString name;
        const char* createdAt;
        QString file;
    };
    const Case cases[] = {
        {QStringLiteral("a"), "2025-01-01T10:00:00", QStringLiteral("a_2025-01-01.zip")},
        {QStringLiteral("b"), "2025-12-11T08:00:00", QStringLiteral("b_2025-12-11.zip")},
        // Late on 7 March in UTC is 8 March here: the file keeps the UTC date.
        {QStringLiteral("world"), "2025-03-07T23:30:00Z", QStringLiteral("world_2025-03-07.zip")},
        {QStringLiteral("o"), "2025-03-07T01:00:00+09:00", QStringLiteral("o_2025-03-06.zip")},
        {QStringLiteral("../up\\dir/x:y\x01z\t"), "2025-01-01T10:00:00",
         QStringLiteral("xyz_2025-01-01.zip")},
        {QStringLiteral("CON"), "2025-01-01T10:00:00", QStringLiteral("_CON_2025-01-01.zip")},
        {QStringLiteral("..."), "2025-01-01T10:00:00", QStringLiteral("backup_2025-01-01.zip")},
        {QString(300, u'x'), "2025-01-01T10:00:00", hundred + QStringLiteral("_2025-01-01.zip")},
        {emojiAtCut, "2025-01-01T10:00:00", QString(99, u'x') + QStringLiteral("_2025-01-01.zip")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const ServerBackup backup =
            ServerBackup::fromJson(Json{{"uuid", "u"}, {"name", c.name}, {"created_at", c.createdAt}});
        EXPECT_EQ(backupFileName(backup), c.file);
    }
}

TEST(BackupFileName, TheCapKeepsTheRuleAndWithoutOneTheRuleIsUnchanged) {
    EXPECT_EQ(safeFileName(QStringLiteral("CON"), 3), QStringLiteral("_CO"));
    EXPECT_EQ(safeFileName(QStringLiteral("abc. . "), 4), QStringLiteral("abc"));
    EXPECT_EQ(safeFileName(QString(300, u'y')).size(), 300);
    EXPECT_EQ(safeFileName(QStringLiteral("\x01\x02"), 10, QStringLiteral("backup")),
              QStringLiteral("backup"));
}

TEST_F(ServerBackupPageTest, TheBarAndTheEmptyViewFollowTheLimit) {
    struct Case {
        const char* name;
        std::optional<qint64> limit; // none: the store does not hold the server
        Json list;
        bool bar;
        bool upgrade;
    };
    const Case cases[] = {
        {"limit 0, none", 0, Json::array(), false, true},
        {"limit 0, some", 0, twoBackups(), false, false},
        {"limit 2, two", 2, twoBackups(), true, false},
        {"limit 3, none", 3, Json::array(), true, false},
        {"not in the store", std::nullopt, Json::array(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.limit)
            withLimit(*c.limit);
        else
            setServers(Json::array());
        backend.setAnswer(kBackups, FakeAnswer::ok(c.list));
        showPage();
        waitLoaded();
        EXPECT_EQ(page->countBar() != nullptr, c.bar);
        if (c.bar) {
            EXPECT_EQ(page->countBar()->countText(),
                      QStringLiteral("%1 / %2个备份已为此服务器创建").arg(c.list.size()).arg(*c.limit));
        }
        auto* upgrade = page->contentView()->findChild<AppButton*>(QStringLiteral("upgradeButton"));
        EXPECT_EQ(upgrade != nullptr, c.upgrade);
        if (c.list.empty())
            EXPECT_EQ(hintText(),
                      c.upgrade ? "请前往【升级】页面添加备份" : "点击右下角的【新建备份】按钮创建备份");
        else
            EXPECT_TRUE(qobject_cast<QScrollArea*>(page->contentView()));
        if (upgrade) {
            upgrade->click();
            EXPECT_EQ(navigator->locations.last(), "/cloud-server/manage/s1/upgrade");
        }
        delete page;
    }
}

TEST_F(ServerBackupPageTest, TheFirstLoadShowsTheSkeletonAndZeroOfTheLimitAndTheBarOpensTheCreateDialog) {
    withLimit(2);
    backend.setAnswer(kBackups, FakeAnswer::ok(twoBackups()).heldBack());
    showPage();
    auto* skeleton = qobject_cast<BackupListSkeleton*>(page->contentView());
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->cardCount(), 3);
    EXPECT_EQ(skeleton->animation()->shimmerBase(), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(page->countBar()->countText(), "0 / 2个备份已为此服务器创建");
    ASSERT_TRUE(waitUntil([&] { return backend.count(kBackups) == 1; }));
    backend.releaseHeld();
    waitLoaded();
    EXPECT_EQ(page->countBar()->countText(), "2 / 2个备份已为此服务器创建");
    page->countBar()->createButton()->click(); // at the limit too: the backend decides
    EXPECT_TRUE(waitUntil([&] { return dialog<CreateBackupDialog>() != nullptr; }));
}

TEST_F(ServerBackupPageTest, ALockedBackupHasNoDeleteButtonAndItsLockButtonUnlocks) {
    withLimit(3);
    backend.setAnswer(kBackups, FakeAnswer::ok(Json::array({backupJson("u1", "world", true)})));
    showPage();
    waitLoaded();
    using A = ServerBackupPage::Action;
    EXPECT_EQ(page->cardButton("u1", A::Delete), nullptr);
    ASSERT_TRUE(page->cardButton("u1", A::Lock));
    auto* tip = qobject_cast<CustomTooltip*>(page->cardButton("u1", A::Lock)->parentWidget());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->message(), "解锁备份");
    QStringList values;
    for (QLabel* label : page->contentView()->findChildren<QLabel*>(QStringLiteral("value")))
        values << label->text();
    EXPECT_EQ(values, (QStringList{"world 🔒", "1.50 KB", "2025-01-01 10:00:00"}));
}

TEST_F(ServerBackupPageTest, TwoDeletionsRunAtOnceEachWithItsSpinner) {
    withLimit(3);
    backend.setAnswer(kBackups, FakeAnswer::ok(twoBackups()));
    backend.setAnswer(deletePath("u1"), FakeAnswer::okWithoutBody().heldBack());
    backend.setAnswer(deletePath("u2"), FakeAnswer::okWithoutBody().heldBack());
    showPage();
    waitLoaded();
    QPointer<BackupDeleteDialog> first = startDeletion("u1");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isDeleting());
    EXPECT_FALSE(first->cancelButton()->isEnabled());
    EXPECT_TRUE(first->deleteButton()->isLoading());
    first->layer()->dismiss(); // the request goes on
    ASSERT_TRUE(startDeletion("u2"));
    using A = ServerBackupPage::Action;
    EXPECT_TRUE(page->isDeleting("u1") && page->isDeleting("u2"));
    EXPECT_TRUE(page->cardButton("u1", A::Delete)->isBusy());
    EXPECT_TRUE(page->cardButton("u2", A::Delete)->isBusy());
    EXPECT_FALSE(page->cardButton("u1", A::Lock)->isBusy());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 2; }));
    backend.setAnswer(kBackups, FakeAnswer::ok(Json::array()));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return page->backups().items().isEmpty() && !page->backups().isLoading(); }));
    // The dialog closed by a tap outside still gets its toast and the reload.
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success),
              (QStringList{"备份\"world\"删除成功", "备份\"每日备份\"删除成功"}));
    EXPECT_FALSE(page->isDeleting("u1") || page->isDeleting("u2"));
    EXPECT_EQ(dialog<BackupDeleteDialog>(), nullptr);
}

TEST_F(ServerBackupPageTest, AFailedDeletionKeepsAnOpenDialogForAnotherTryAndAClosedOneAddsNoToast) {
    withLimit(3);
    backend.setAnswer(kBackups, FakeAnswer::ok(twoBackups()));
    backend.setAnswer(deletePath("u1"), FakeAnswer::envelope(500, QStringLiteral("备份正在使用")).heldBack());
    showPage();
    waitLoaded();
    QPointer<BackupDeleteDialog> open = startDeletion("u1");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !open->isDeleting(); }));
    EXPECT_TRUE(open->isOpen());
    EXPECT_TRUE(open->cancelButton()->isEnabled());
    EXPECT_TRUE(ctx.toasts().errors().contains("删除备份失败: 备份正在使用"));
    EXPECT_FALSE(page->isDeleting("u1"));
    EXPECT_FALSE(page->cardButton("u1", ServerBackupPage::Action::Delete)->isBusy());
    open->cancelButton()->click();
    ctx.toasts().clear();

    QPointer<BackupDeleteDialog> closed = startDeletion("u1");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    closed->layer()->dismiss();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !page->isDeleting("u1"); }));
    settle();
    EXPECT_FALSE(ctx.toasts().errors().contains("删除备份失败: 备份正在使用"));
    EXPECT_EQ(backend.count(kBackups), 1); // no reload after a failure
}

TEST_F(ServerBackupPageTest, ALockToggleIsWordedByTheStateBeforeAndAFailureLeavesTheList) {
    withLimit(3);
    backend.setAnswer(kBackups,
                      FakeAnswer::ok(Json::array({backupJson("u1", "world", true), backupJson("u2", "b")})));
    backend.setAnswer(lockPath("u1"), FakeAnswer::okWithoutBody().heldBack());
    backend.setAnswer(lockPath("u2"), FakeAnswer::envelope(500, QStringLiteral("锁定服务不可用")));
    showPage();
    waitLoaded();
    using A = ServerBackupPage::Action;
    page->cardButton("u1", A::Lock)->click();
    EXPECT_TRUE(page->cardButton("u1", A::Lock)->isBusy());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    page->cardButton("u2", A::Lock)->click();
    ASSERT_TRUE(waitUntil([&] { return !page->isTogglingLock("u2"); }));
    EXPECT_TRUE(ctx.toasts().errors().contains("锁定备份失败: 锁定服务不可用"));
    EXPECT_FALSE(page->cardButton("u2", A::Lock)->isBusy());
    EXPECT_TRUE(page->cardButton("u1", A::Lock)->isBusy());
    EXPECT_EQ(backend.count(kBackups), 1);
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return backend.count(kBackups) == 2 && !page->backups().isLoading(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"备份\"world\"解锁成功"});
}

TEST_F(ServerBackupPageTest, OnlyAWebAddressIsDownloadedUnderTheSafeName) {
    auto* platform = static_cast<ScriptedDownloadPlatform*>(
        &ctx->provide<PlatformService>(std::make_unique<ScriptedDownloadPlatform>()));
    withLimit(3);
    backend.setAnswer(kBackups, FakeAnswer::ok(Json::array({backupJson("u1", "a/b:c")})));
    const QString download = QStringLiteral("/servers/backups/download/s1/u1");
    showPage();
    waitLoaded();
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/b.zip"}) {
        SCOPED_TRACE(address);
        ctx.toasts().clear();
        backend.setAnswer(download, FakeAnswer::ok(address));
        page->cardButton("u1", ServerBackupPage::Action::Download)->click();
        ASSERT_TRUE(waitUntil([&] { return !ctx.toasts().errors().isEmpty(); }));
        EXPECT_EQ(ctx.toasts().errors(), QStringList{"获取备份下载链接失败"});
        EXPECT_EQ(dialog<FileDownloadDialog>(), nullptr);
        EXPECT_EQ(platform->calls, 0);
    }
    backend.setAnswer(download, FakeAnswer::ok("http://127.0.0.1:9/dev/signed/u1.zip?expires=1&token=ab"));
    page->cardButton("u1", ServerBackupPage::Action::Download)->click();
    ASSERT_TRUE(waitUntil([&] { return platform->calls == 1; }));
    EXPECT_EQ(platform->lastName, "bc_2025-01-01.zip");
    EXPECT_EQ(platform->lastUrl, QUrl("http://127.0.0.1:9/dev/signed/u1.zip?expires=1&token=ab"));
}

TEST_F(ServerBackupPageTest, AFailedLoadShowsTheErrorViewAndAnEmptyIdSendsNothing) {
    withLimit(3);
    backend.enqueue(kBackups, FakeAnswer::envelope(500, QStringLiteral("备份服务不可用")));
    showPage();
    waitLoaded();
    auto* error = qobject_cast<ListErrorView*>(page->contentView());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorText(), "备份服务不可用");
    delete page;
    backend.clearLog();
    showPage(QString());
    waitLoaded();
    EXPECT_TRUE(qobject_cast<ListErrorView*>(page->contentView()));
    EXPECT_TRUE(backend.requests().empty());
}
