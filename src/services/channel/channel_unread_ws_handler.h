#pragma once

#include "foundation/json.h"

#include <QString>
#include <functional>

namespace orvo {

class ChannelUnreadProvider;
class NewMessageAlerts;

// Turns the channel push messages into channel state and alerts: "channel_unread" and
// "channel_son_unread" set counts in the provider; "channel_new_msg" plays the new-message sound
// and raises a tray message unless the sub-channel or its server is muted (it changes no count).
// Lives as long as the process; its listeners stay registered across sign-out and sign-in.
class ChannelUnreadWebSocketHandler {
public:
    static inline const QString kChannelUnread = QStringLiteral("channel_unread");
    static inline const QString kChannelSonUnread = QStringLiteral("channel_son_unread");
    static inline const QString kChannelNewMessage = QStringLiteral("channel_new_msg");

    ChannelUnreadWebSocketHandler(ChannelUnreadProvider& provider, NewMessageAlerts& alerts);
    ~ChannelUnreadWebSocketHandler();
    ChannelUnreadWebSocketHandler(const ChannelUnreadWebSocketHandler&) = delete;
    ChannelUnreadWebSocketHandler& operator=(const ChannelUnreadWebSocketHandler&) = delete;

    // Registers, in this order, the listeners of "channel_son_unread", "channel_unread" and
    // "channel_new_msg" on `socket`: the push connection, or any listener list with the same
    // addListener/removeListener (the frame handling alone). `socket` outlives the handler,
    // which removes its listeners when it goes.
    template <class Socket> void setup(Socket& socket);

    // A body whose keys hold other kinds (a text count, a numeric id) throws: the push
    // connection reports it.
    void onChannelUnread(const Json& body);
    void onChannelSonUnread(const Json& body);
    // Never throws: a failure after the first diagnostic lines is printed.
    void onNewMessage(const Json& body);

private:
    void alert(const Json& body);

    ChannelUnreadProvider& m_provider;
    NewMessageAlerts& m_alerts;
    std::function<void()> m_removeListeners;
};

template <class Socket> void ChannelUnreadWebSocketHandler::setup(Socket& socket) {
    const auto son = socket.addListener(kChannelSonUnread, [this](const Json& b) { onChannelSonUnread(b); });
    const auto total = socket.addListener(kChannelUnread, [this](const Json& b) { onChannelUnread(b); });
    const auto message = socket.addListener(kChannelNewMessage, [this](const Json& b) { onNewMessage(b); });
    m_removeListeners = [&socket, son, total, message] {
        socket.removeListener(kChannelSonUnread, son);
        socket.removeListener(kChannelUnread, total);
        socket.removeListener(kChannelNewMessage, message);
    };
}

} // namespace orvo
