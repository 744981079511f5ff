#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

namespace orvo::os {

// A UDP socket listening at one address and port, delivering every datagram with its source.
// Closed when destroyed.
class DatagramListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint16 localPort() const = 0;

signals:
    // `source`: the sender's address in its text form ("192.168.1.5").
    void datagramReceived(const QByteArray& data, const QString& source);
    void socketError(const QString& error);
};

// The few UDP operations the LAN broadcast relay needs. Addresses are texts ("0.0.0.0" for all
// IPv4 addresses of this machine).
class DatagramSockets {
public:
    virtual ~DatagramSockets() = default;

    // Listens at `address` and `port` with address reuse, so the game's own socket on that port
    // keeps working. When `group` is a multicast address, joins that one group; any other group
    // (a unicast stand-in) joins nothing. Throws std::runtime_error naming the reason.
    virtual std::unique_ptr<DatagramListener> listen(const QString& address, quint16 port,
                                                     const QString& group) = 0;
    // Sends one datagram from a fresh socket on all IPv4 addresses at a port the system chooses,
    // then closes that socket. Throws std::runtime_error naming the reason.
    virtual void send(const QByteArray& data, const QString& address, quint16 port) = 0;
};

} // namespace orvo::os
