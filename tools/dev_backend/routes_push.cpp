#include "dev_backend.h"
#include "dev_routes.h"

#include <QDateTime>
#include <memory>

namespace orvo::dev {

namespace {

// What the demo pushes: one friend writing in a one-to-one conversation with the demo user.
struct PushDemoState {
    QHash<QString, int> sessionUnread; // session id → unread messages
    int sent = 0;
};

const QStringList demoLines = {QStringLiteral("今晚开黑吗？"), QStringLiteral("我在房间里等你"),
                               QStringLiteral("新版本更新了，快来试试"),
                               QStringLiteral("刚才那把打得不错！")};

Json demoFriend() {
    return Json{{"id", "10002"},
                {"nickname", "小鹿"},
                {"nicknameCode", "2048"},
                {"headPortrait", ""},
                {"online", true}};
}

} // namespace

void registerPushRoutes(DevBackend& backend) {
    auto state = std::make_shared<PushDemoState>();
    // POST /dev/push-demo {"kind": "chat"|"session_unread", "sessionId"?, "text"?};
    // other areas add kinds of their own (DevBackend::addPushDemo).
    backend.control("POST", "/dev/push-demo", [&backend, state](const DevRequest& r) {
        const Json j = r.json();
        const QString kind = readString(j, "kind");
        const QString sessionId = readString(j, "sessionId", QStringLiteral("20001"));
        QString type;
        Json body;
        if (kind == QLatin1String("chat")) {
            const int unread = ++state->sessionUnread[sessionId];
            const QString text = readString(j, "text", demoLines.at(state->sent++ % demoLines.size()));
            const Json delta = Json::array({Json{{"insert", text.toStdString() + "\n"}}});
            type = QStringLiteral("chat_new_msg");
            body = Json{{"id", QStringLiteral("m%1").arg(QDateTime::currentMSecsSinceEpoch())},
                        {"sessionId", sessionId},
                        {"userId", "10002"},
                        {"content", dumpJsonText(delta)},
                        {"contentParse", text},
                        {"createTime", QDateTime::currentDateTime().toString(Qt::ISODate)},
                        {"user", demoFriend()},
                        {"unreadCount", unread}};
        } else if (kind == QLatin1String("session_unread")) {
            type = QStringLiteral("friend_session_unread");
            body = Json{{"sessionId", sessionId}, {"unreadCount", state->sessionUnread.value(sessionId, 0)}};
        } else if (const DevHandler* other = backend.pushDemo(kind)) {
            return (*other)(r);
        } else {
            QStringList kinds{QStringLiteral("chat"), QStringLiteral("session_unread")};
            kinds << backend.pushDemoKinds();
            return fail(400, QStringLiteral("kind 只能是 ") + kinds.join(QStringLiteral("、")));
        }
        backend.push(DevBackend::demoUserId(), type, body);
        return ok(Json{{"type", type}, {"body", body}, {"connections", backend.pushConnections()}});
    });
}

} // namespace orvo::dev
