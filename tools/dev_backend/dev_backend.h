#pragma once

#include "dev_request.h"
#include "dev_route.h"
#include "foundation/clock.h"
#include "foundation/json.h"
#include "signed_addresses.h"

#include <QHash>
#include <QHttpServer>
#include <QObject>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QImage;
class QWebSocketServer;
class QWebSocket;

namespace orvo::dev {

// DevRequest, DevReply, ok, fail, raw, withMediaUrls and the route matcher: dev_request.h and
// dev_route.h, shared with the tests' FakeBackend.

// One page of a seeded list as every paged endpoint answers it: pages from 1, 1 to 200 items a
// page, with "list", "isNested" (more pages follow), "totalCount" and "totalPages".
Json pageOf(const std::vector<Json>& items, qint64 page, qint64 size);
// The page the request's "currentPage" and "pageSize" ask for (10 a page when it gives none).
Json pageOf(const std::vector<Json>& items, const DevRequest& request);

// A picture as PNG bytes, for the media the backend serves.
QByteArray pngBytes(const QImage& image);

// A handler for signed-in callers: `userId` is the owner of the request's token.
using DevUserHandler = std::function<DevReply(const DevRequest&, const QString& userId)>;

// The record of a user as the API sends it (media as absolute addresses); null when unknown.
using DevUserView = std::function<Json(const DevRequest& request, const QString& userId)>;

// A file kept in memory and served at GET "/dev/files/<name>".
struct DevFile {
    QByteArray bytes;
    QByteArray contentType;
};

// The development backend: the API under "/api", development controls under "/dev", and the push
// WebSocket. Areas register their routes and keep their own state (see dev_routes.h).
class DevBackend : public QObject {
    Q_OBJECT
public:
    explicit DevBackend(QObject* parent = nullptr);
    ~DevBackend() override;

    // Pattern segments that start with ':' are parameters: "/channel/:id/members".
    void api(const QByteArray& method, const QString& pattern, DevHandler handler);
    void control(const QByteArray& method, const QString& pattern, DevHandler handler);

    quint16 listen(quint16 httpPort, quint16 wsPort);
    quint16 httpPort() const { return m_httpPort; }
    quint16 wsPort() const { return m_wsPort; }

    // Push socket: frames to every connection of a user ("" = every connection).
    void push(const QString& userId, const QString& type, const Json& body);
    int pushConnections() const;

    // The demo account every sign-in lands on.
    static QString demoUserId() { return QStringLiteral("10001"); }
    static QString demoPhone() { return QStringLiteral("13800000000"); }
    // The user a token belongs to; empty when the token is unknown.
    QString userForToken(const QString& token) const;
    QString issueToken(const QString& userId);
    void revokeToken(const QString& token);
    // Wraps `handler` so that it runs only for a known token; an unknown or missing token gets
    // the envelope status 401.
    DevHandler signedIn(DevUserHandler handler);

    // User records by id, seeded with the demo user; areas read and change them.
    QHash<QString, Json>& users() { return m_users; }
    // The area that keeps the editable profiles publishes them here, so that every route that
    // answers a user record (sign-in, "/user/getInfo") shows the same, current profile.
    void setUserView(DevUserView view) { m_userView = std::move(view); }
    // The published record, else the one in users(); null when the user is unknown.
    Json userView(const DevRequest& request, const QString& userId) const;
    // The roles a user holds in a server, as the user information answer lists them (a list,
    // empty for none); the channel area publishes them.
    using DevMemberRoles = std::function<Json(const QString& channelId, const QString& userId)>;
    void setMemberRoles(DevMemberRoles roles) { m_memberRoles = std::move(roles); }
    Json memberRoles(const QString& channelId, const QString& userId) const {
        return m_memberRoles ? m_memberRoles(channelId, userId) : Json::array();
    }
    // In-memory media served under "/dev/files/"; `mediaUrl` is the address a client on the
    // request's host reaches it at.
    void putFile(const QString& name, DevFile file) { m_files.insert(name, std::move(file)); }
    const DevFile* file(const QString& name) const;
    static QString mediaUrl(const DevRequest& request, const QString& name) {
        return dev::mediaUrl(request, name);
    }
    // "http://" and the host the request was sent to.
    static QString origin(const DevRequest& request) { return dev::origin(request); }

    // Kinds of POST "/dev/push-demo" that areas add beside the conversation ones: the handler
    // pushes and answers what it sent.
    void addPushDemo(const QString& kind, DevHandler handler) {
        m_pushDemos.insert(kind, std::move(handler));
    }
    const DevHandler* pushDemo(const QString& kind) const;
    QStringList pushDemoKinds() const { return m_pushDemos.keys(); }

    // Kinds of the pay helper GET "/dev/pay/<kind>/<orderNo>" (routes_wallet.cpp): the handler
    // marks an open order of its kind paid and answers it, or none for an unknown or paid order.
    struct DevPaidOrder {
        QString userId;
        QString amount;  // a decimal text
        QString title;   // what was paid, for the consumption record and the page
        QString payType; // "WeChat" or "Alipay", as the order was created
        QString useType; // what the order was for, as the consumption record names it
    };
    using DevPayKind = std::function<std::optional<DevPaidOrder>(const QString& orderNo)>;
    void addPayKind(const QString& kind, DevPayKind handler) { m_payKinds.insert(kind, std::move(handler)); }
    const DevPayKind* payKind(const QString& kind) const {
        auto it = m_payKinds.constFind(kind);
        return it == m_payKinds.cend() ? nullptr : &it.value();
    }

    // The conversation area stores a message that another area sends (an invitation into a
    // friend's conversation) through this: false when the conversation is unknown or the sender
    // is not in it.
    using DevMessageWriter = std::function<bool(const QString& sessionId, const QString& userId,
                                                const QString& type, const QString& content)>;
    void setMessageWriter(DevMessageWriter writer) { m_messageWriter = std::move(writer); }
    bool writeMessage(const QString& sessionId, const QString& userId, const QString& type,
                      const QString& content) const {
        return m_messageWriter && m_messageWriter(sessionId, userId, type, content);
    }

    // A message a client sends on the push socket ({"type", "body"}; "pong" excluded) goes to every
    // handler added here, with the sender's user id.
    using DevClientMessage =
        std::function<void(const QString& userId, const QString& type, const Json& body)>;
    void addClientMessageHandler(DevClientMessage handler) { m_clientMessages.push_back(std::move(handler)); }

    // Hosted servers credited to a user by a redeemed code (routes_wallet.cpp), in the record
    // form of the servers list, which shows them after the seeded ones.
    void addCreditedServer(const QString& userId, Json server) {
        m_creditedServers[userId].push_back(std::move(server));
    }
    std::vector<Json> creditedServers(const QString& userId) const { return m_creditedServers.value(userId); }

    // Short-lived addresses on this backend's port for one request each (downloads, uploads),
    // resolved at "/dev/signed/…". Their time is the system's unless a test gives a clock, which
    // must outlive the backend.
    SignedAddresses& signedAddresses() { return m_signed; }
    void setClock(const Clock& clock) { m_signed.setClock(clock); }
    // The answer of an API path (without "/api") sent at `bytesPerSecond`, as POST "/dev/slow" does.
    void answerSlowly(const QString& path, qint64 bytesPerSecond) { m_slow.insert(path, bytesPerSecond); }
    // The rate POST "/dev/slow" set for a path; 0 when it is not slowed.
    qint64 slowRate(const QString& path) const { return m_slow.value(path, 0); }

    // Command-line switches that areas read (e.g. "--update-available").
    void setFlags(QStringList flags) { m_flags = std::move(flags); }
    bool flag(const QString& name) const { return m_flags.contains(name); }

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        DevHandler handler;
    };
    void dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    std::optional<DevReply> injectedFailure(const QString& path);
    static void send(QHttpServerResponder& responder, const DevReply& reply);
    void onWsConnection();

    QHttpServer m_http;
    std::unique_ptr<QWebSocketServer> m_ws;
    std::vector<Route> m_apiRoutes;
    std::vector<Route> m_controlRoutes;
    QHash<QString, int> m_failNext;                      // path → remaining failures
    QHash<QString, qint64> m_slow;                       // path → bytes per second
    QHash<QString, QString> m_tokens;                    // token → user id
    QHash<QString, Json> m_users;                        // user id → record
    QHash<QString, DevFile> m_files;                     // name → media
    QHash<QString, DevHandler> m_pushDemos;              // kind → handler
    QHash<QString, DevPayKind> m_payKinds;               // kind → handler
    QHash<QString, std::vector<Json>> m_creditedServers; // user id → servers
    DevUserView m_userView;
    DevMemberRoles m_memberRoles;
    DevMessageWriter m_messageWriter;
    std::vector<DevClientMessage> m_clientMessages;
    QHash<QWebSocket*, QString> m_sockets; // socket → user id
    QStringList m_flags;
    quint16 m_httpPort = 0;
    quint16 m_wsPort = 0;
    SystemClock m_systemClock;
    SignedAddresses m_signed{m_systemClock};
};

} // namespace orvo::dev
