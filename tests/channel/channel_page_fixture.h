#pragma once

// The channel page and its components against the fake backend, the real providers and cache,
// a recording navigator and recorders in place of the dialogs of other screens.
#include "channel_db_fixture.h"
#include "foundation/navigator.h"
#include "models/channel/channel.h"
#include "models/channel/channel_permission.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "widgets/channel/channel_dialogs.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/context_menu_panel.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace orvo::test {

class RecordingNavigator : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return location; }
    void go(const QString& to, const QVariant&) override {
        location = to;
        visits << to;
    }
    void replace(const QString& to, const QVariant&) override {
        location = to;
        replaced << to;
    }
    QString location;
    QStringList visits;
    QStringList replaced;
};

// What the page asked of the dialogs of other screens.
class RecordingChannelDialogs : public ChannelDialogs {
public:
    struct Call {
        QString dialog;
        QStringList arguments;
        ChannelDeletedAction onDeleted;
    };
    void showInvite(QWidget*, const QString& channelId, const QString& channelName,
                    const QString& channelSonId) override {
        calls.push_back({"invite", {channelId, channelName, channelSonId}, {}});
    }
    void showChannelSettings(QWidget*, const QString& channelId, const QString& channelName,
                             const QString& creatorId) override {
        calls.push_back({"server", {channelId, channelName, creatorId}, {}});
    }
    void showGroupSettings(QWidget*, const QString& groupId, const QString& groupName,
                           const QString& channelId, ChannelDeletedAction onDeleted,
                           const std::optional<QString>& open) override {
        calls.push_back({"group", {groupId, groupName, channelId, open.value_or("-")}, std::move(onDeleted)});
    }
    void showChannelSonSettings(QWidget*, const QString& channelId, const QString& name, const QString& id,
                                ChannelDeletedAction onDeleted) override {
        calls.push_back({"son", {channelId, name, id}, std::move(onDeleted)});
    }
    std::vector<Call> calls;
};

// As the user types: replaces the field's text through its editor.
inline void typeInto(AppTextField* field, const QString& text) {
    if (QPlainTextEdit* multi = field->textEdit()) {
        multi->setPlainText(text);
        return;
    }
    QLineEdit* line = field->lineEdit();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    if (text.isEmpty())
        return;
    QInputMethodEvent commit; // as an input method commits Chinese text
    commit.setCommitString(text);
    QApplication::sendEvent(line, &commit);
}

inline ChannelSon son(QString id, QString groupId, QString name, QString type = "text",
                      std::optional<QString> lastMessage = std::nullopt, qint64 unread = 0,
                      bool muted = false) {
    ChannelSon s;
    s.id = std::move(id);
    s.groupId = std::move(groupId);
    s.name = std::move(name);
    s.type = std::move(type);
    s.lastMessage = std::move(lastMessage);
    s.unreadCount = unread;
    s.isMuted = muted;
    return s;
}

// "c1", created by "10001", joined: group g1 "闲聊" (s1 text, s2 voice), group g2 "游戏" (s3).
inline Channel demoChannel(QString id = "c1") {
    Channel c;
    c.id = id;
    c.createUser = QStringLiteral("10001");
    c.name = QStringLiteral("周末小队");
    c.defaultChannel = QStringLiteral("s1");
    c.isExist = true;
    c.isMuted = false;
    c.unreadCount = 0;
    c.channelGroups = QList<ChannelGroup>{
        {"g1",
         id,
         "闲聊",
         {son("s1", "g1", "大厅", "text", "晚上见"), son("s2", "g1", "语音", "voice", "不显示")}},
        {"g2", id, "游戏", {son("s3", "g2", "开黑")}},
    };
    return c;
}

inline Json powers(QStringList channel, QHash<QString, QStringList> sons = {}) {
    ChannelPermission p;
    for (const QString& key : channel)
        p.channelPowers.insert(key, true);
    for (auto it = sons.begin(); it != sons.end(); ++it)
        for (const QString& key : it.value())
            p.channelSonPowers[it.key()].insert(key, true);
    return p.toJson();
}

inline const QStringList kAllPowers = {ChannelPermission::kEditChannel, ChannelPermission::kDeleteChannel,
                                       ChannelPermission::kEditRole, ChannelPermission::kRepealInvite};

class ChannelUiTest : public ChannelDatabaseTest {
protected:
    ChannelUiTest() {
        api = &provideApiServices(ctx.context(), backend);
        channels = &ctx->provide<ChannelProvider>(std::make_unique<ChannelProvider>());
        unread = &ctx->provide<ChannelUnreadProvider>(std::make_unique<ChannelUnreadProvider>());
        dialogs = &ctx->provide<ChannelDialogs>(std::make_unique<RecordingChannelDialogs>());
        navigator = &ctx->provide<Navigator>(std::make_unique<RecordingNavigator>());
        signInAs("10001");
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        host = new OverlayHost(root.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        root->show();
        backend.setAnswer("/channelUnread/clearChannelSonUnread", FakeAnswer::okWithoutBody());
        backend.setAnswer("/channelUnread/clearChannelUnread", FakeAnswer::okWithoutBody());
        backend.setAnswer("/channelMute/setMute", FakeAnswer::okWithoutBody());
        backend.setAnswer("/channelMute/cancelMute", FakeAnswer::okWithoutBody());
        backend.setAnswer("/channel/getChannelList", FakeAnswer::ok(Json::array()));
        backend.setAnswer("/channel/channelGroupSort", FakeAnswer::okWithoutBody());
    }

    void signInAs(const QString& id) {
        runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", id.toStdString()}, {"nickname", "tester"}, {"nicknameCode", "tester#1"}}},
                 {"token", "t-1"}}));
    }

    void serve(const Channel& channel, const Json& permission) {
        backend.setAnswer("/channel/getChannel/" + channel.id, FakeAnswer::ok(channel.toJson()));
        backend.setAnswer("/channel/getChannelPermissions/" + channel.id, FakeAnswer::ok(permission));
    }

    // The last shown one of a kind of layer, once closed layers are gone.
    template <class T> T* shown() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        T* found = nullptr;
        for (T* w : host->findChildren<T*>())
            if (w->isVisible())
                found = w;
        return found;
    }
    ContextMenuPanel* menu() const { return shown<ContextMenuPanel>(); }
    ConfirmDialog* confirmDialog() const { return shown<ConfirmDialog>(); }
    QStringList menuTexts() const { return menu() ? menu()->texts() : QStringList(); }
    void choose(const QString& text) {
        ContextMenuPanel* m = menu();
        ASSERT_TRUE(m);
        const int i = m->indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        m->trigger(i);
        QApplication::processEvents();
    }
    bool settled() { return allAnswersHandled(ctx.context()); }

    static void rightClick(QWidget* w, QPoint pos = {5, 5}) {
        QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::processEvents();
    }

    FakeBackend backend;
    ApiService* api = nullptr;
    ChannelProvider* channels = nullptr;
    ChannelUnreadProvider* unread = nullptr;
    RecordingChannelDialogs* dialogs = nullptr;
    RecordingNavigator* navigator = nullptr;
    std::unique_ptr<QWidget> root;
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
