#include "services/platform/desktop/http_service_router.h"

#include "foundation/navigator.h"
#include "services/platform/desktop/http_service_host.h"
#include "services/platform/texts.h"

#include <QUrl>
#include <stdexcept>

namespace orvo {

namespace {

namespace t = platform_texts;

QString what(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

bool isHttpAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString segment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool isJsonMediaType(const QByteArray& contentType) {
    const qsizetype semicolon = contentType.indexOf(';');
    const QByteArray type = (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
    return type == "application/json";
}

} // namespace

HttpServiceRouter::HttpServiceRouter(HttpServicePolicy policy, HttpServiceHost& host)
    : m_policy(std::move(policy)), m_host(host) {
    m_policy.webOrigin = normalizedOrigin(m_policy.webOrigin);
}

QString HttpServiceRouter::normalizedOrigin(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() ||
        (!url.path().isEmpty() && url.path() != QLatin1String("/")))
        return {};
    QString origin = scheme + QStringLiteral("://") + url.host().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    if (url.port() != -1 && url.port() != defaultPort)
        origin += QLatin1Char(':') + QString::number(url.port());
    return origin;
}

bool HttpServiceRouter::isValidInviteCode(const QString& code) {
    if (code.isEmpty() || code.size() > 128)
        return false;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                        u == u'_' || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

bool HttpServiceRouter::fromWebOrigin(const HttpServiceRequest& request) const {
    const std::optional<QByteArray> origin = request.header("origin");
    return origin && !m_policy.webOrigin.isEmpty() &&
           normalizedOrigin(QString::fromLatin1(*origin)) == m_policy.webOrigin &&
           // The normalized form must be what was sent, so the echo is exactly the sender's.
           QString::fromLatin1(*origin).compare(m_policy.webOrigin, Qt::CaseInsensitive) == 0;
}

std::optional<HttpServiceResponse> HttpServiceRouter::screen(const HttpServiceRequest& head) const {
    // Host: a page on another name that resolves to 127.0.0.1 (DNS rebinding) is refused.
    if (head.headerCount("host") != 1)
        return refuse(403, t::hostRefused);
    const QByteArray host = head.header("host")->toLower();
    const QByteArray port = QByteArray::number(m_policy.port);
    if (host != "127.0.0.1:" + port && host != "localhost:" + port)
        return refuse(403, t::hostRefused);

    // Origin: absent (not a browser, or our own second start), or exactly the web host.
    const int origins = head.headerCount("origin");
    if (origins > 1)
        return refuse(400, t::badRequest);
    if (origins == 1 && !fromWebOrigin(head))
        return refuse(403, t::originRefused);

    if (head.method == "OPTIONS" || head.method == "POST") {
        // A browser always sends Origin here; without it nothing is answered.
        if (origins == 0)
            return refuse(403, t::originRefused);
    }
    if (head.method == "POST") {
        const int types = head.headerCount("content-type");
        if (types != 1 || !isJsonMediaType(*head.header("content-type")))
            return refuse(415, t::jsonRequired);
    }
    return std::nullopt;
}

HttpServiceResponse HttpServiceRouter::refuse(int status, const QString& message) const {
    HttpServiceResponse r = HttpServiceResponse::failure(status, message);
    r.setHeader("Cache-Control", "no-store");
    return r;
}

HttpServiceResponse HttpServiceRouter::handle(const HttpServiceRequest& request) {
    if (auto refusal = screen(request))
        return *refusal;
    HttpServiceResponse response;
    try {
        response = route(request);
    } catch (const std::exception& e) {
        response = HttpServiceResponse::failure(500, t::internalError + what(e));
    } catch (...) {
        response = HttpServiceResponse::failure(500, t::internalError + QStringLiteral("unknown failure"));
    }
    decorate(response, request);
    return response;
}

void HttpServiceRouter::decorate(HttpServiceResponse& response, const HttpServiceRequest& request) const {
    response.setHeader("Cache-Control", "no-store");
    response.setHeader("Vary", "Origin");
    if (fromWebOrigin(request))
        response.setHeader("Access-Control-Allow-Origin", m_policy.webOrigin.toLatin1());
}

HttpServiceResponse HttpServiceRouter::route(const HttpServiceRequest& request) {
    if (request.method == "OPTIONS") {
        HttpServiceResponse preflight;
        preflight.status = 200;
        preflight.setHeader("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        preflight.setHeader("Access-Control-Allow-Headers", "Content-Type");
        preflight.setHeader("Access-Control-Allow-Private-Network", "true");
        preflight.setHeader("Access-Control-Max-Age", "86400");
        return preflight;
    }
    if (request.method == "POST" && request.path == "/showChannelInvite")
        return showInvitation(request.body);
    if (request.method == "GET" && request.path == "/windowToTop")
        return raiseWindow();
    return HttpServiceResponse::failure(404, t::notFound);
}

HttpServiceResponse HttpServiceRouter::raiseWindow() {
    try {
        m_host.showMainWindow();
        try {
            m_host.bringMainWindowToFront();
        } catch (const std::exception& e) {
            return HttpServiceResponse::failure(500, t::windowRaiseFailed + what(e));
        }
        return HttpServiceResponse::json(200, Json{{"success", true}, {"message", t::windowRaised}});
    } catch (const std::exception& e) {
        return HttpServiceResponse::failure(500, t::requestFailed + what(e));
    }
}

HttpServiceResponse HttpServiceRouter::showInvitation(const QByteArray& body) {
    if (body.isEmpty())
        return HttpServiceResponse::failure(400, t::emptyBody);
    Json json;
    try {
        json = parseJson(body);
    } catch (const std::exception&) {
        return HttpServiceResponse::failure(400, t::invalidJson);
    }
    if (!json.is_object())
        return HttpServiceResponse::failure(400, t::invalidJson);

    try {
        ChannelInviteInfo invite = ChannelInviteInfo::fromJson(json);
        // The code reaches API paths later: only a plain token is accepted.
        if (!isValidInviteCode(invite.code))
            return HttpServiceResponse::failure(400, t::invalidInviteCode);
        if (!isHttpAddress(invite.channelIcon))
            invite.channelIcon.clear();
        if (!isHttpAddress(invite.headPortrait))
            invite.headPortrait.clear();

        Navigator* navigator = m_host.navigator();
        const bool hasScreen = navigator && navigator->hasScreen();

        // The window comes up before the sign-in test: an invitation always shows the client.
        m_host.showMainWindow();
        int status = 200;
        try {
            m_host.bringMainWindowToFront();
        } catch (const std::exception&) {
            status = 500;
        }
        if (!m_host.isLoggedIn())
            return HttpServiceResponse::failure(status, t::notLoggedIn);
        if (!hasScreen)
            return HttpServiceResponse::failure(500, t::noScreen);

        const QList<Channel> channels = m_host.joinedChannels();
        const Channel* joined = nullptr;
        for (const Channel& c : channels) {
            if (c.id == invite.channelId) {
                joined = &c;
                break;
            }
        }
        if (joined) {
            navigator->go(QStringLiteral("/channel/") + segment(invite.channelId) + QLatin1Char('/') +
                          segment(joined->defaultChannel.value_or(QString())));
        } else if (m_host.isInviteShown()) {
            // One invitation at a time: the raised window shows the one already open, and a page
            // that posts again and again cannot pile windows up.
            return HttpServiceResponse::failure(409, t::inviteAlreadyShown);
        } else {
            m_host.showInvite(invite);
        }
        return HttpServiceResponse::json(status, Json{{"success", true}});
    } catch (const std::exception& e) {
        return HttpServiceResponse::failure(500, t::requestFailed + what(e));
    }
}

} // namespace orvo
