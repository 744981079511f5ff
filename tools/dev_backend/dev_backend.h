#pragma once

#include "foundation/json.h"

#include <QHash>
#include <QHttpServer>
#include <QObject>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <vector>

class QWebSocketServer;
class QWebSocket;

namespace orvo::dev {

struct DevRequest {
    QByteArray method;                // "GET", "POST", …
    QString path;                     // without "/api"
    QHash<QString, QString> params;   // ":name" segments of the matched pattern
    QUrlQuery query;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-cased names
    QString token;                    // from "Authorization: Bearer …", empty when absent

    Json json() const;                // the body as JSON; an empty body gives an empty object
    QString queryValue(const QString& key) const;
};

struct DevReply {
    int httpStatus = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

// Envelope answers as the production API gives them.
DevReply ok(const Json& body = nullptr);
DevReply fail(int status, const QString& message);
DevReply raw(int httpStatus, const QByteArray& contentType, const QByteArray& body);

using DevHandler = std::function<DevReply(const DevRequest&)>;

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
    QHash<QString, int> m_failNext;           // path → remaining failures
    QHash<QString, qint64> m_slow;            // path → bytes per second
    QHash<QString, QString> m_tokens;         // token → user id
    QHash<QWebSocket*, QString> m_sockets;    // socket → user id
    QStringList m_flags;
    quint16 m_httpPort = 0;
    quint16 m_wsPort = 0;
};

} // namespace orvo::dev
