#pragma once

#include "os/datagram_sockets.h"

namespace orvo::os {

// The room's virtual LAN reaches this machine only through the network node's adapter, which
// exists on Windows alone. Without it a datagram to the virtual LAN's broadcast address would
// leave through the default route onto the physical network, so nothing is listened to or sent.
class UnavailableDatagramSockets final : public DatagramSockets {
public:
    std::unique_ptr<DatagramListener> listen(const QString& address, quint16 port,
                                             const QString& group) override;
    void send(const QByteArray& data, const QString& address, quint16 port) override;
};

} // namespace orvo::os
