#pragma once

#include "models/channel/channel_invite_info.h"

#include <QCoro/QCoroTask>
#include <QString>

class QNetworkAccessManager;

namespace orvo {

// Hands an invitation to a client already running on this machine: POST "/showChannelInvite" to
// its loopback server on 127.0.0.1, with the web host's origin as "Origin" (the loopback server
// accepts only that origin) and a 2 s transfer time-out.
class ChannelInviteHandOff {
public:
    static constexpr quint16 kDefaultPort = 17715;
    static constexpr int kTransferTimeoutMs = 2000;

    ChannelInviteHandOff(QNetworkAccessManager& network, QString webHost, quint16 port = kDefaultPort);

    // True only when the running client took the invitation: HTTP 200 with a JSON object whose
    // "success" is true. Every other outcome, nothing listening included, is false; it never raises.
    QCoro::Task<bool> send(ChannelInviteInfo invite);

private:
    QNetworkAccessManager& m_network;
    QString m_origin;
    quint16 m_port;
};

} // namespace orvo
