#include "services/channel/channel_invite_hand_off.h"

#include "foundation/json.h"
#include "services/platform/desktop/http_service_router.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

namespace orvo {

ChannelInviteHandOff::ChannelInviteHandOff(QNetworkAccessManager& network, QString webHost, quint16 port)
    : m_network(network), m_origin(HttpServiceRouter::normalizedOrigin(webHost)), m_port(port) {}

QCoro::Task<bool> ChannelInviteHandOff::send(ChannelInviteInfo invite) {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(QStringLiteral("/showChannelInvite"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!m_origin.isEmpty())
        request.setRawHeader("Origin", m_origin.toUtf8());
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    std::unique_ptr<QNetworkReply> reply(m_network.post(request, dumpJson(invite.toJson())));
    co_await qCoro(reply.get()).waitForFinished();
    if (reply->error() != QNetworkReply::NoError ||
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return false;
    try {
        const Json answer = parseJson(reply->readAll());
        const auto success = answer.is_object() ? answer.find("success") : answer.end();
        co_return answer.is_object() && success != answer.end() && success->is_boolean() &&
            success->get<bool>();
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace orvo
