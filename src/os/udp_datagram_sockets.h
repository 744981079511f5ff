#pragma once

#include "os/datagram_sockets.h"

#include <QStringList>

namespace orvo::os {

// The datagram operations over Qt's UDP sockets.
class UdpDatagramSockets final : public DatagramSockets {
public:
    std::unique_ptr<DatagramListener> listen(const QString& address, quint16 port,
                                             const QString& group) override;
    void send(const QByteArray& data, const QString& address, quint16 port) override;

    // The addresses of this machine's network interfaces in their text form, without loopback and
    // link-local addresses.
    static QStringList ownAddresses();
};

} // namespace orvo::os
