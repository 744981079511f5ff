#pragma once

#include "services/platform/desktop/http_service_request.h"
#include "services/platform/desktop/http_service_response.h"

#include <QString>
#include <optional>

namespace orvo {

class HttpServiceHost;

// Who may talk to the loopback endpoint.
struct HttpServicePolicy {
    quint16 port = 0;  // the bound port: Host must be 127.0.0.1:port or localhost:port
    QString webOrigin; // the web host's origin ("https://www.example.com"), the only one answered
};

// The loopback endpoint's rules and routes, without sockets:
// - Host must name the loopback address with the bound port (no DNS rebinding);
// - an Origin, when sent, must be the web host's; "null" and any other origin are refused;
// - POST needs that Origin and a JSON body; a preflight is answered only for that origin;
// - GET "/windowToTop" without Origin (a second start of the client) is allowed;
// - answers carry the web host's origin (never "*", never credentials).
class HttpServiceRouter {
public:
    HttpServiceRouter(HttpServicePolicy policy, HttpServiceHost& host);

    // Checks a request whose headers are known, before its body is read. A refusal is final.
    std::optional<HttpServiceResponse> screen(const HttpServiceRequest& head) const;
    // Answers a complete request that passed screen().
    HttpServiceResponse handle(const HttpServiceRequest& request);
    // An answer for a request that could not be read (parser refusal, time-out).
    HttpServiceResponse refuse(int status, const QString& message) const;

    const HttpServicePolicy& policy() const { return m_policy; }
    // "scheme://host[:port]" in lower case, default ports dropped; empty when `text` is no origin.
    static QString normalizedOrigin(const QString& text);
    // [A-Za-z0-9_-]+
    static bool isValidInviteCode(const QString& code);

private:
    bool fromWebOrigin(const HttpServiceRequest& request) const;
    HttpServiceResponse route(const HttpServiceRequest& request);
    HttpServiceResponse raiseWindow();
    HttpServiceResponse showInvitation(const QByteArray& body);
    void decorate(HttpServiceResponse& response, const HttpServiceRequest& request) const;

    HttpServicePolicy m_policy;
    HttpServiceHost& m_host;
};

} // namespace orvo
