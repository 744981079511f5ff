#pragma once

#include "services/platform/desktop/http_service_host.h"
#include "services/platform/desktop/http_service_request.h"
#include "services/platform/session_source.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <list>
#include <memory>

class QTcpServer;
class QWidget;

namespace orvo {

class AppContext;
class HttpServiceRouter;

// The loopback endpoint on 127.0.0.1 (port 17715): a second start of the client raises the
// running window with GET "/windowToTop", the web invitation page hands over an invitation with
// POST "/showChannelInvite". Only the loopback address is bound. Each connection carries one
// request, read within caps and a time limit, answered with JSON and closed; a bad request
// never affects the server or other connections. A connection must send its first byte soon,
// and when all places are taken the oldest connection still waiting for its request makes room
// for the new one, so idle connections cannot keep good requests out.
class HttpService : public QObject, private HttpServiceHost {
    Q_OBJECT
public:
    static constexpr quint16 defaultPort = 17715;
    static constexpr std::chrono::milliseconds defaultRequestTimeout{5000};
    static constexpr std::chrono::milliseconds defaultFirstByteTimeout{1000};
    static constexpr int maxConnections = 32;

    // `port` 0 picks a free port (tests).
    explicit HttpService(AppContext& context, quint16 port = defaultPort, QObject* parent = nullptr);
    ~HttpService() override;
    static HttpService& instance();

    // The main window to raise; nothing can be raised while it gives none.
    void setMainWindowProvider(std::function<QWidget*()> provider) { m_mainWindow = std::move(provider); }
    // Replaces the invitation dialog (tests record instead).
    void setInvitePresenter(std::function<void(const ChannelInviteInfo&)> presenter) {
        m_presenter = std::move(presenter);
    }
    void setSessionSource(SessionSource session) { m_session = std::move(session); }
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    void setFirstByteTimeout(std::chrono::milliseconds timeout) { m_firstByteTimeout = timeout; }
    void setLimits(HttpServiceLimits limits) { m_limits = limits; }

    // Binds 127.0.0.1 and listens; a second call does nothing. Throws std::runtime_error
    // "HTTP服务器启动失败: " + cause when the port cannot be bound.
    void start();
    bool isListening() const;
    // Stops listening, before this process hands over to a new start of the client: that start
    // asks this port whether a client already runs and would otherwise quit in its favour.
    void close();
    quint16 port() const; // the bound port, or the requested one before start

private:
    class Connection;

    void onNewConnection();
    // Closes the oldest connection that has not been answered yet; false when there is none.
    bool dropOldestWaiting();
    void showMainWindow() override;
    void bringMainWindowToFront() override;
    bool isLoggedIn() override;
    Navigator* navigator() override;
    QList<Channel> joinedChannels() override;
    bool isInviteShown() override;
    void showInvite(const ChannelInviteInfo& invite) override;

    AppContext& m_context;
    quint16 m_port;
    SessionSource m_session;
    std::function<QWidget*()> m_mainWindow;
    std::function<void(const ChannelInviteInfo&)> m_presenter;
    std::chrono::milliseconds m_timeout = defaultRequestTimeout;
    std::chrono::milliseconds m_firstByteTimeout = defaultFirstByteTimeout;
    HttpServiceLimits m_limits;
    std::unique_ptr<HttpServiceRouter> m_router;
    QTcpServer* m_server = nullptr;
    std::list<Connection*> m_open; // in the order they were accepted
    QPointer<QObject> m_invite;    // the invitation dialog while it is open
};

} // namespace orvo
