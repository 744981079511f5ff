#pragma once

#include "foundation/json.h"
#include "models/push_dispatcher.h"
#include "services/platform/session_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class QWebSocket;

namespace orvo {

class AppContext;

// The client's one push connection to the backend. The session token travels as the only
// WebSocket sub-protocol; frames are JSON {"type", "body"}; each body goes to every listener
// registered for its type. A lost connection is opened again after a fixed pause while a user
// stays signed in. Listeners outlive connections and sign-outs.
class WebSocketService : public QObject {
    Q_OBJECT
public:
    using Listener = PushDispatcher::Listener;
    using ListenerId = PushDispatcher::ListenerId;

    // Removes its listener when destroyed (pages keep one per registration).
    class ListenerHandle {
    public:
        ListenerHandle() = default;
        ListenerHandle(WebSocketService* service, QString type, ListenerId id);
        ~ListenerHandle();
        ListenerHandle(ListenerHandle&& other) noexcept;
        ListenerHandle& operator=(ListenerHandle&& other) noexcept;
        ListenerHandle(const ListenerHandle&) = delete;
        ListenerHandle& operator=(const ListenerHandle&) = delete;

        void reset();
        bool active() const { return !m_service.isNull() && m_id != 0; }

    private:
        QPointer<WebSocketService> m_service;
        QString m_type;
        ListenerId m_id = 0;
    };

    static constexpr std::chrono::milliseconds defaultReconnectInterval{5000};

    explicit WebSocketService(AppContext& context, QObject* parent = nullptr);
    ~WebSocketService() override;
    static WebSocketService& instance();

    // Tests hand in a fixed session and a short pause.
    void setSessionSource(SessionSource session) { m_session = std::move(session); }
    void setReconnectInterval(std::chrono::milliseconds interval);

    // Connects when a user is signed in.
    void init();
    // Opens the connection unless one exists; returns once the attempt is set up.
    void connect();
    // Closes the connection with status 1000 and stops re-connection; listeners stay.
    void disconnect();
    // Sends {"type": "upload_latency", "body": body}; dropped silently while not connected.
    void sendMessage(const Json& body);

    // Appends a listener; the same function added twice is called twice. The id removes it.
    ListenerId addListener(const QString& type, Listener listener);
    // Removes the entry with that id; an unknown type or id changes nothing.
    void removeListener(const QString& type, ListenerId id);
    // addListener with a handle that removes the listener when it goes away.
    [[nodiscard]] ListenerHandle listen(const QString& type, Listener listener);

    // Hands `body` to every listener of `type` in registration order. A listener that throws is
    // reported and the others still receive the message; one removed meanwhile is skipped.
    void dispatch(const QString& type, const Json& body);

    bool isConnected() const;
    bool hasChannel() const { return m_channel != nullptr; }
    bool reconnectPending() const { return m_reconnectTimer.isActive(); }
    int listenerCount(const QString& type) const;

private:
    void onTextFrame(QWebSocket* socket, const QString& text);
    void onBinaryFrame(QWebSocket* socket);
    void onConnected(QWebSocket* socket);
    void onError(QWebSocket* socket);
    void onClosed(QWebSocket* socket);
    void reconnect();
    void dropChannel();
    void sendText(const QString& frame);
    bool isCurrent(QWebSocket* socket) const { return socket && socket == m_channel; }

    AppContext& m_context;
    SessionSource m_session;
    QWebSocket* m_channel = nullptr; // a child of this service; cleared before it is released
    QTimer m_reconnectTimer;
    bool m_connecting = false;
    bool m_closedByRequest = false;
    PushDispatcher m_dispatcher; // listeners outlive connections
};

} // namespace orvo
