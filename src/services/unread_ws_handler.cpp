#include "services/unread_ws_handler.h"

#include "app/app_context.h"
#include "foundation/json.h"
#include "providers/unread_provider.h"
#include "services/new_message_alerts.h"
#include "services/websocket_service.h"

#include <QPointer>
#include <QTimer>
#include <limits>

namespace orvo {

namespace {

// Counts arrive as JSON integers; a present value of another kind throws (the push connection
// reports it).
std::optional<int> readCount(const Json& body, const char* key) {
    const std::optional<qint64> v = readOptInt(body, key);
    if (!v)
        return std::nullopt;
    return static_cast<int>(
        qBound(qint64(std::numeric_limits<int>::min()), *v, qint64(std::numeric_limits<int>::max())));
}

Json userObject(const Json& body) {
    return hasValue(body, "user") ? requireObject(body, "user") : Json::object();
}

} // namespace

void setupUnreadWebSocketHandlers(UnreadProvider& provider) {
    setupUnreadWebSocketHandlers(provider, WebSocketService::instance(), AppContext::current());
}

void setupUnreadWebSocketHandlers(UnreadProvider& provider, WebSocketService& socket, AppContext& context) {
    QPointer<UnreadProvider> unread(&provider);
    AppContext* ctx = &context;

    socket.addListener(QStringLiteral("friend_session_unread"), [unread](const Json& body) {
        const std::optional<QString> sessionId = readOptString(body, "sessionId");
        const std::optional<int> count = readCount(body, "unreadCount");
        if (unread && sessionId && count)
            unread->updateSessionUnread(*sessionId, *count);
    });

    socket.addListener(QStringLiteral("chat_new_msg"), [unread, ctx](const Json& body) {
        if (!unread)
            return;
        // The sound is requested for every new message, whatever the body holds.
        QTimer::singleShot(0, unread.data(), [ctx] {
            if (auto* alerts = ctx->find<NewMessageAlerts>())
                alerts->playNewMessageSound();
        });
        const std::optional<QString> sessionId = readOptString(body, "sessionId");
        const Json user = userObject(body);
        const std::optional<QString> nickname = readOptString(user, "nickname");
        const std::optional<QString> content = readOptString(body, "contentParse");
        const QString avatar = readString(user, "headPortrait");
        const std::optional<int> count = readCount(body, "unreadCount");
        if (!sessionId || !nickname || !content)
            return;
        if (auto* alerts = ctx->find<NewMessageAlerts>())
            alerts->onFriendMessage(avatar, *content, *nickname, *sessionId, count.value_or(1));
        if (count)
            unread->updateSessionUnread(*sessionId, *count);
    });

    socket.addListener(QStringLiteral("friend_ask_unread"), [unread, ctx](const Json& body) {
        const std::optional<int> count = readCount(body, "unreadCount");
        if (!unread || !count)
            return;
        const int before = unread->friendRequestUnread();
        unread->setFriendRequestUnread(*count);
        if (*count > before) {
            if (auto* alerts = ctx->find<NewMessageAlerts>())
                alerts->playNewMessageSound();
        }
    });
}

} // namespace orvo
