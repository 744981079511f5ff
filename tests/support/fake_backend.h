#pragma once

#include "dev_route.h"
#include "foundation/json.h"

#include <QByteArray>
#include <QHash>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {
class AppContext;
class ApiService;
} // namespace orvo

namespace orvo::dev {
class FakeHosting;
} // namespace orvo::dev

namespace orvo::test {

struct FakeRequest {
    QByteArray method; // "GET", "POST", …
    QString path;      // as received, e.g. "/api/user/getInfo"
    QString apiPath;   // the same without a leading "/api"
    QString rawPath;   // the path as it went over the wire (still percent-encoded)
    QString rawQuery;  // the query as it went over the wire (still percent-encoded)
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // lower-cased names
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    QString queryValue(const QString& key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
    Json json() const; // the body as JSON; throws when it is not
};

struct FakeAnswer {
    int httpStatus = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0}; // answer this much later (keep it short)
    bool held = false;                  // answer only when the test calls releaseHeld()

    // {"status", "message"} plus "body" when given (a given null is sent as "body": null).
    static FakeAnswer envelope(int status, const QString& message, std::optional<Json> body = std::nullopt,
                               int httpStatus = 200);
    static FakeAnswer ok(const Json& body) { return envelope(200, QStringLiteral("ok"), body); }
    static FakeAnswer okWithoutBody() { return envelope(200, QStringLiteral("ok")); }
    static FakeAnswer raw(int httpStatus, QByteArray contentType, QByteArray body);
    FakeAnswer& withHeader(QByteArray name, QByteArray value) {
        headers.append({std::move(name), std::move(value)});
        return *this;
    }
    FakeAnswer& after(std::chrono::milliseconds d) {
        delay = d;
        return *this;
    }
    // Kept back until the test releases it: the request stays in flight exactly as long as the
    // test needs, whatever the machine's speed.
    FakeAnswer& heldBack() {
        held = true;
        return *this;
    }
};

using FakeHandler = std::function<FakeAnswer(const FakeRequest&)>;

// An HTTP server on 127.0.0.1 (port chosen by the system) that answers scripted envelopes and
// raw answers per path and logs every request. Paths are matched without a leading "/api", so a
// script for "/user/getInfo" answers "/api/user/getInfo". For a path, queued one-shot answers are
// used first, in order; then the standing answer or handler; then the first pattern route that
// fits (the development backend's routes and matcher, dev_route.h); anything else gets HTTP 404.
class FakeBackend : public QObject {
    Q_OBJECT
public:
    // `port` 0 lets the system choose.
    explicit FakeBackend(quint16 port = 0, QObject* parent = nullptr);
    ~FakeBackend() override;

    quint16 port() const { return m_port; }
    QString rootUrl() const;
    QString apiUrl() const; // rootUrl() + "/api": the value for AppConfig::apiUrl

    void enqueue(const QString& path, FakeAnswer answer);
    void setAnswer(const QString& path, FakeAnswer answer);
    void setHandler(const QString& path, FakeHandler handler);
    // A route by pattern, with ":name" parameters cut from the path as sent (an encoded "/" stays in
    // its parameter); the handler answers as on the development backend.
    void addRoute(const QByteArray& method, const QString& pattern, dev::DevHandler handler);
    void clearScripts();

    const std::vector<FakeRequest>& requests() const { return m_log; }
    std::vector<FakeRequest> requestsTo(const QString& path) const;
    int count(const QString& path) const;
    const FakeRequest& last() const; // throws when nothing arrived
    void clearLog() { m_log.clear(); }
    // The most requests that were waiting for their answer at one time.
    int maxPending() const { return m_maxPending; }
    // Requests whose held-back answer has not been released yet.
    int heldCount() const { return int(m_held.size()); }
    // Sends every held-back answer now, in the order the requests arrived.
    void releaseHeld();

signals:
    void requestReceived();

private:
    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    std::optional<FakeAnswer> routeAnswer(const FakeRequest& request) const;

    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, std::deque<FakeAnswer>> m_queued;
    QHash<QString, FakeHandler> m_handlers;
    std::vector<std::pair<QStringList, dev::DevRoute>> m_routes; // pattern segments, route
    std::vector<FakeRequest> m_log;
    int m_pending = 0;
    int m_maxPending = 0;
    std::vector<std::pair<std::shared_ptr<QHttpServerResponder>, FakeAnswer>> m_held;
};

// Mounts the routes of `hosting` (which must outlive `backend`'s use of them) on `backend`: its API
// routes and its development routes, as the development backend mounts them.
void mountHosting(FakeBackend& backend, dev::FakeHosting& hosting);

// Points `context` at `backend` and provides what API clients need: the HTTP client, a user
// session over an in-memory secret store, and the API client. Returns the API client.
ApiService& provideApiServices(AppContext& context, FakeBackend& backend);

// Whether every request of the context's HTTP client has had its answer, and what awaited each
// answer has run (it resumes in the same turn): waiting for this is waiting until a late answer has
// been used or dropped.
bool allAnswersHandled(AppContext& context);

} // namespace orvo::test
