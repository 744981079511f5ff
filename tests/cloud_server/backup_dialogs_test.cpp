// The backup create and restore dialogs: the name check, what is sent and answered, taps outside
// while a request runs, and the restore's option box.
#include "cloud_server/server_store_fixture.h"
#include "foundation/async.h"
#include "pages/cloud_server/server_manage/backup/backup_option_box.h"
#include "pages/cloud_server/server_manage/backup/create_backup_dialog.h"
#include "pages/cloud_server/server_manage/backup/restore_backup_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/modal_layer.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kCreate = QStringLiteral("/servers/netWorks/create");
const QString kRestore = QStringLiteral("/servers/backups/restore");

class BackupDialogsTest : public ServerStoreFixture {
protected:
    // Opens the create dialog and keeps its outcome.
    CreateBackupDialog* openCreate() {
        QCoro::Task<std::optional<QVariantMap>> shown =
            CreateBackupDialog::show(window.get(), QStringLiteral("s1"));
        outcome = std::make_shared<std::optional<std::optional<QVariantMap>>>();
        fireAndForget(keep(std::move(shown), outcome), QStringLiteral("create dialog"));
        for (CreateBackupDialog* d : host->findChildren<CreateBackupDialog*>())
            if (d->isOpen())
                return d;
        return nullptr;
    }

    static QCoro::Task<> keep(QCoro::Task<std::optional<QVariantMap>> task,
                              std::shared_ptr<std::optional<std::optional<QVariantMap>>> into) {
        *into = co_await std::move(task);
    }

    RestoreBackupDialog* openRestore() {
        const ServerBackup backup = ServerBackup::fromJson(
            Json{{"uuid", "u1"}, {"name", "world"}, {"created_at", "2025-01-01T10:00:00Z"}});
        return RestoreBackupDialog::show(window.get(), backup, QStringLiteral("s1"));
    }

    std::shared_ptr<std::optional<std::optional<QVariantMap>>> outcome;
};

} // namespace

TEST(CreateBackupName, IsCheckedTrimmedAgainstThirtyUnits) {
    const QString emoji = QStringLiteral("😀"); // two UTF-16 units
    struct Case {
        QString name;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("备份名称不能为空")},
        {QStringLiteral("   "), QStringLiteral("备份名称不能为空")},
        {QString(28, u'a') + emoji, std::nullopt},
        {QStringLiteral("  ") + QString(30, u'a') + QStringLiteral("  "), std::nullopt},
        {QString(29, u'a') + emoji, QStringLiteral("备份名称不能超过30个字符")},
        {QString(31, u'a'), QStringLiteral("备份名称不能超过30个字符")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(CreateBackupDialog::validateName(c.name), c.message);
    }
}

TEST_F(BackupDialogsTest, AnInvalidNameSendsNothingAndAValidOneIsSentTrimmedWithItsResult) {
    struct Case {
        const char* name;
        QString ignored;
        bool locked;
        Json sentIgnored;
        QString excludeFiles;
    };
    const Case cases[] = {
        {"empty ignore list", QString(), false, nullptr, QString()},
        {"blank ignore list", QStringLiteral("  \n "), true, nullptr, QString()},
        {"two lines", QStringLiteral(" logs\ncache \n"), false, "logs\ncache", QStringLiteral("logs\ncache")},
    };
    backend.setAnswer(kCreate, FakeAnswer::okWithoutBody());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<CreateBackupDialog> d = openCreate();
        ASSERT_TRUE(d);
        d->createButton()->click();
        EXPECT_EQ(d->nameMessage(), "备份名称不能为空");
        EXPECT_TRUE(d->nameField()->hasError());
        EXPECT_EQ(backend.count(kCreate), 0);
        d->nameField()->setText(QStringLiteral("  周末存档 "));
        d->ignoredField()->setText(c.ignored);
        if (c.locked)
            QTest::mouseClick(d->lockSwitch(), Qt::LeftButton);
        EXPECT_EQ(d->lockSwitch()->isChecked(), c.locked);
        d->createButton()->click();
        ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }));
        const Json sent = backend.last().json();
        EXPECT_EQ(sent, (Json{{"serverId", "s1"},
                              {"name", "周末存档"},
                              {"isLocked", c.locked},
                              {"ignored", c.sentIgnored}}));
        ASSERT_TRUE(outcome->value());
        const QVariantMap result = *outcome->value();
        EXPECT_EQ(result.value("name").toString(), "周末存档");
        EXPECT_EQ(result.value("excludeFiles").toString(), c.excludeFiles);
        EXPECT_EQ(result.value("isLocked").toString(), c.locked ? "true" : "false");
        backend.clearLog();
    }
}

TEST_F(BackupDialogsTest, AFailureShowsTheRedBoxAndKeepsTheInputs) {
    backend.setAnswer(kCreate, FakeAnswer::envelope(500, QStringLiteral("备份数量已达上限")));
    QPointer<CreateBackupDialog> d = openCreate();
    d->nameField()->setText(QStringLiteral("a"));
    d->createButton()->click();
    EXPECT_TRUE(d->isSubmitting());
    EXPECT_FALSE(d->cancelButton()->isEnabled());
    EXPECT_TRUE(d->createButton()->isBusy());
    ASSERT_TRUE(waitUntil([&] { return !d->isSubmitting(); }));
    EXPECT_EQ(d->errorText(), "创建备份失败: 备份数量已达上限");
    EXPECT_TRUE(d->isOpen());
    EXPECT_TRUE(d->cancelButton()->isEnabled() && d->createButton()->isEnabled());
    EXPECT_EQ(d->nameField()->text(), "a");
    EXPECT_FALSE(outcome->has_value());
}

TEST_F(BackupDialogsTest, ATapOutsideDuringTheRequestClosesWithNoResultAndTheLateAnswerChangesNothing) {
    backend.setAnswer(kCreate, FakeAnswer::okWithoutBody().heldBack());
    QPointer<CreateBackupDialog> d = openCreate();
    d->nameField()->setText(QStringLiteral("a"));
    d->createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    ASSERT_TRUE(d->layer()->dismiss());
    ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }));
    EXPECT_FALSE(outcome->value().has_value());
    backend.releaseHeld();
    settle();
    EXPECT_EQ(host->findChild<CreateBackupDialog*>(), nullptr);
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(BackupDialogsTest, ATapAnywhereOnTheOptionFlipsDeleteFilesAndTheRequestCarriesIt) {
    backend.setAnswer(kRestore, FakeAnswer::okWithoutBody());
    QPointer<RestoreBackupDialog> d = openRestore();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->deleteFiles());
    QTest::mouseClick(d->deleteFilesOption(), Qt::LeftButton, {}, QPoint(20, 10)); // on the title
    EXPECT_TRUE(d->deleteFiles());
    EXPECT_TRUE(d->deleteFilesBox()->isChecked());
    d->deleteFilesOption()->tap();
    EXPECT_FALSE(d->deleteFiles());
    d->deleteFilesBox()->click(); // the box itself
    EXPECT_TRUE(d->deleteFiles());
    d->restoreButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !d || !d->isOpen(); }));
    EXPECT_EQ(backend.last().json(), (Json{{"serverId", "s1"}, {"uuid", "u1"}, {"truncate", true}}));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info), QStringList{"回档已开始"});
}

TEST_F(BackupDialogsTest, TheRestoreToastComesAfterTheDialogClosedAndAFailureReenablesBothButtons) {
    backend.setAnswer(kRestore, FakeAnswer::okWithoutBody().heldBack());
    QPointer<RestoreBackupDialog> closed = openRestore();
    closed->restoreButton()->click();
    EXPECT_FALSE(closed->cancelButton()->isEnabled());
    EXPECT_TRUE(closed->restoreButton()->isBusy());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    closed->layer()->dismiss();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !ctx.toasts().texts(ToastKind::Info).isEmpty(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info), QStringList{"回档已开始"});

    backend.setAnswer(kRestore, FakeAnswer::envelope(500, QStringLiteral("服务器正在回档")));
    QPointer<RestoreBackupDialog> failing = openRestore();
    failing->deleteFilesOption()->tap();
    failing->restoreButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !failing->isRestoring(); }));
    EXPECT_TRUE(failing->isOpen());
    EXPECT_TRUE(failing->cancelButton()->isEnabled() && failing->restoreButton()->isEnabled());
    EXPECT_TRUE(failing->deleteFiles());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info).size(), 1);
}
