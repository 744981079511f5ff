// The databases page and its dialogs: the views by limit, a deletion whose confirmation waits
// for the new list, the connection details with the masked password and JDBC text, creating and
// resetting the password.
#include "cloud_server/server_store_fixture.h"
#include "pages/cloud_server/server_manage/database/create_database_dialog.h"
#include "pages/cloud_server/server_manage/database/database_details_dialog.h"
#include "pages/cloud_server/server_manage/database/database_list_skeleton.h"
#include "pages/cloud_server/server_manage/database/detail_item.h"
#include "pages/cloud_server/server_manage/database/jdbc_text.h"
#include "pages/cloud_server/server_manage/database/password_item_widget.h"
#include "pages/cloud_server/server_manage/database/server_database_page.h"
#include "widgets/cloud_server/circle_icon_button.h"
#include "widgets/cloud_server/list_count_bar.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kDatabases = QStringLiteral("/servers/databases/getDatabases/s1");
const QString kCreate = QStringLiteral("/servers/databases/create");
const QString kReset = QStringLiteral("/servers/databases/password/s1/7");
const QString kDelete = QStringLiteral("/servers/databases/delete/s1/7");

Json databaseJson(const char* id, const char* name, std::optional<const char*> password = "s3cr3t!x") {
    Json j{{"id", id},
           {"host", {{"address", "10.0.0.5"}, {"port", 3306}}},
           {"name", name},
           {"username", "u1"},
           {"connections_from", "%"}};
    if (password)
        j["relationships"] = {
            {"password", {{"object", "database_password"}, {"attributes", {{"password", *password}}}}}};
    return j;
}

ServerDatabase record(std::optional<const char*> password = "s3cr3t!x") {
    return ServerDatabase::fromJson(databaseJson("7", "db1", password));
}

class ServerDatabasePageTest : public ServerStoreFixture {
protected:
    void withLimit(qint64 limit) {
        Json server = serverJson({"s1"});
        server["databaseLimit"] = limit;
        // No daemon: the record stays as set, and no request is left waiting.
        backend.setAnswer(QStringLiteral("/servers/getWebsocket/s1"),
                          FakeAnswer::envelope(500, QStringLiteral("无守护进程")));
        store->setServers({std::make_shared<CloudServer>(CloudServer::fromJson(server))});
    }

    ServerDatabasePage& showPage() {
        page = new ServerDatabasePage(QStringLiteral("s1"), window.get());
        window->layout()->addWidget(page);
        window->show();
        return *page;
    }

    void waitLoaded() {
        ASSERT_TRUE(waitUntil([&] { return !page->databases().isLoading(); }));
    }

    template <class T> T* openDialog() const {
        for (T* d : host->findChildren<T*>())
            if (d->isOpen())
                return d;
        return nullptr;
    }

    DatabaseDetailsDialog* openDetails(std::function<void()> onReset = {}) {
        return DatabaseDetailsDialog::open(window.get(), record(), std::move(onReset), QStringLiteral("s1"));
    }

    ServerDatabasePage* page = nullptr;
};

} // namespace

TEST_F(ServerDatabasePageTest, TheBarAndTheEmptyViewFollowTheLimit) {
    struct Case {
        const char* name;
        qint64 limit;
        Json list;
        bool bar;
        bool upgrade;
    };
    const Json three = Json::array({databaseJson("1", "a"), databaseJson("2", "b"), databaseJson("3", "c")});
    const Case cases[] = {
        {"limit 0, none", 0, Json::array(), false, true},
        {"limit 0, some", 0, three, false, false},
        {"limit 3, three", 3, three, true, false},
        {"limit 5, none", 5, Json::array(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withLimit(c.limit);
        backend.setAnswer(kDatabases, FakeAnswer::ok(c.list).heldBack());
        showPage();
        if (c.bar) {
            EXPECT_EQ(page->countBar()->countText(),
                      QStringLiteral("0 / %1个数据库已为此服务器创建").arg(c.limit));
        }
        EXPECT_TRUE(qobject_cast<DatabaseListSkeleton*>(page->contentView()));
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
        backend.releaseHeld();
        waitLoaded();
        EXPECT_EQ(page->countBar() != nullptr, c.bar);
        if (c.bar) {
            EXPECT_EQ(page->countBar()->countText(),
                      QStringLiteral("%1 / %2个数据库已为此服务器创建").arg(c.list.size()).arg(c.limit));
        }
        auto* upgrade = page->contentView()->findChild<AppButton*>(QStringLiteral("upgradeButton"));
        EXPECT_EQ(upgrade != nullptr, c.upgrade);
        if (upgrade) {
            upgrade->click();
            EXPECT_EQ(navigator->locations.last(), "/cloud-server/manage/s1/upgrade");
        }
        if (!c.list.empty()) {
            QStringList values;
            for (QLabel* label : page->contentView()->findChildren<QLabel*>(QStringLiteral("value")))
                values << label->text();
            EXPECT_EQ(values.mid(0, 4), (QStringList{"a", "10.0.0.5:3306", "%", "u1"}));
            EXPECT_FALSE(values.join(u' ').contains(QStringLiteral("s3cr3t")));
        }
        delete page;
    }
}

TEST_F(ServerDatabasePageTest, TheConfirmationStaysBusyUntilTheNewListAndASecondClickDoesNothing) {
    withLimit(3);
    backend.setAnswer(kDatabases, FakeAnswer::ok(Json::array({databaseJson("7", "db1")})));
    backend.setAnswer(kDelete, FakeAnswer::okWithoutBody().heldBack());
    showPage();
    waitLoaded();
    page->deleteButton("7")->click();
    QPointer<ConfirmDialog> confirm = openDialog<ConfirmDialog>();
    ASSERT_TRUE(confirm);
    confirm->confirm();
    EXPECT_TRUE(page->isDeleting("7"));
    EXPECT_TRUE(page->deleteButton("7")->isBusy());
    page->_deleteDatabase(record());
    EXPECT_EQ(host->findChildren<ConfirmDialog*>().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.setAnswer(kDatabases, FakeAnswer::ok(Json::array()).heldBack());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; })); // the reload
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"数据库\"db1\"已删除"});
    EXPECT_TRUE(confirm->isOpen());
    EXPECT_TRUE(confirm->isProcessing());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !confirm || !confirm->isOpen(); }));
    EXPECT_TRUE(page->databases().items().isEmpty());
}

TEST_F(ServerDatabasePageTest, AFailedDeletionClosesTheConfirmationAndRemovesTheSpinner) {
    withLimit(3);
    backend.setAnswer(kDatabases, FakeAnswer::ok(Json::array({databaseJson("7", "db1")})));
    backend.setAnswer(kDelete, FakeAnswer::envelope(500, QStringLiteral("数据库正在使用")));
    showPage();
    waitLoaded();
    page->deleteButton("7")->click();
    QPointer<ConfirmDialog> confirm = openDialog<ConfirmDialog>();
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return !confirm || !confirm->isOpen(); }));
    EXPECT_FALSE(page->isDeleting("7"));
    EXPECT_FALSE(page->deleteButton("7")->isBusy());
    EXPECT_EQ(page->databases().items().size(), 1);
    EXPECT_EQ(backend.count(kDatabases), 1);
}

TEST_F(ServerDatabasePageTest, TheDetailsMaskThePasswordAndTheJdbcTextAlways) {
    EXPECT_EQ(jdbcConnectionText(record()), "jdbc:mysql://10.0.0.5:3306/db1?user=u1&password=s3cr3t!x"
                                            "&useUnicode=true&characterEncoding=utf-8&useSSL=false");
    EXPECT_EQ(jdbcConnectionText(record(std::nullopt)),
              "jdbc:mysql://10.0.0.5:3306/"
              "db1?user=u1&password=&useUnicode=true&characterEncoding=utf-8&useSSL=false");

    QPointer<DatabaseDetailsDialog> d = openDetails();
    ASSERT_TRUE(d);
    PasswordItemWidget* password = d->passwordItem();
    EXPECT_EQ(password->displayedText(), QString(8, QChar(0x2022)));
    DetailItem* jdbc = d->items().last();
    EXPECT_EQ(jdbc->label(), "JDBC 连接代码");
    const QString masked = maskedJdbcConnectionText(record());
    EXPECT_EQ(jdbc->displayedText(), masked);
    EXPECT_FALSE(masked.contains(QStringLiteral("s3cr3t")));
    password->eyeButton()->click();
    EXPECT_EQ(password->displayedText(), "s3cr3t!x");
    EXPECT_EQ(jdbc->displayedText(), masked);
    password->eyeButton()->click();
    EXPECT_FALSE(password->isShown());

    jdbc->copyButton()->click();
    EXPECT_EQ(clipboard->content, jdbcConnectionText(record()));
    password->copyButton()->click();
    EXPECT_EQ(clipboard->content, "s3cr3t!x");
    d->items()[3]->copyButton()->click();
    EXPECT_EQ(clipboard->content, "u1");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success),
              (QStringList{"JDBC 连接代码 已复制到剪贴板", "密码已复制到剪贴板", "用户名 已复制到剪贴板"}));

    DatabaseDetailsDialog* none =
        DatabaseDetailsDialog::open(window.get(), record(std::nullopt), {}, QStringLiteral("s1"));
    EXPECT_EQ(none->passwordItem()->displayedText(), "");
}

TEST_F(ServerDatabasePageTest, CreateChecksOnlyForEmptyFieldsAndSendsBlanksAsTyped) {
    bool created = false;
    QPointer<CreateDatabaseDialog> d = CreateDatabaseDialog::open(
        window.get(), [&] { created = true; }, QStringLiteral("s1"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->remoteField()->text(), "%");
    EXPECT_FALSE(d->layer()->dismiss());
    d->nameField()->setText(QStringLiteral("world"));
    d->remoteField()->setText(QString());
    d->createButton()->click();
    EXPECT_EQ(d->remoteMessage(), "请输入连接IP白名单");
    EXPECT_EQ(d->nameMessage(), "");
    EXPECT_EQ(backend.count(kCreate), 0);

    backend.setAnswer(kCreate, FakeAnswer::ok(databaseJson("9", "s1_world")).heldBack());
    d->remoteField()->setText(QStringLiteral("  "));
    d->createButton()->click();
    EXPECT_TRUE(d->isBusy());
    EXPECT_FALSE(d->cancelButton()->isEnabled() || d->createButton()->isEnabled());
    d->cancel();
    EXPECT_TRUE(d->isOpen());
    EXPECT_FALSE(d->layer()->dismiss());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(backend.requestsTo(kCreate).front().json(),
              (Json{{"serverId", "s1"}, {"database", "world"}, {"remote", "  "}}));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return created; }));
    EXPECT_TRUE(!d || !d->isOpen());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"数据库\"world\"创建成功"});
}

TEST_F(ServerDatabasePageTest, AResetClosesBothDialogsAndTheCallbackRunsAlsoWhenTheDetailsWereClosed) {
    backend.setAnswer(kReset, FakeAnswer::okWithoutBody());
    int reloads = 0;
    QPointer<DatabaseDetailsDialog> d = openDetails([&] { ++reloads; });
    d->resetButton()->click();
    QPointer<ConfirmDialog> confirm = openDialog<ConfirmDialog>();
    ASSERT_TRUE(confirm);
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return reloads == 1; }));
    EXPECT_TRUE(!d || !d->isOpen());
    ASSERT_TRUE(waitUntil([&] { return !confirm || !confirm->isOpen(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success),
              QStringList{"数据库密码重置成功，请重新查看详情获取新密码"});

    backend.setAnswer(kReset, FakeAnswer::okWithoutBody().heldBack());
    QPointer<DatabaseDetailsDialog> closed = openDetails([&] { ++reloads; });
    closed->resetButton()->click();
    openDialog<ConfirmDialog>()->confirm();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(closed->isResetting());
    closed->closeWith();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return reloads == 2; }));

    backend.setAnswer(kReset, FakeAnswer::envelope(500, QStringLiteral("重置失败")));
    DatabaseDetailsDialog* failing = openDetails([&] { ++reloads; });
    failing->resetButton()->click();
    QPointer<ConfirmDialog> again = openDialog<ConfirmDialog>();
    again->confirm();
    ASSERT_TRUE(waitUntil([&] { return !again || !again->isOpen(); }));
    EXPECT_TRUE(failing->isOpen());
    EXPECT_FALSE(failing->isResetting());
    EXPECT_TRUE(failing->resetButton()->isEnabled());
    EXPECT_EQ(reloads, 2);
}
