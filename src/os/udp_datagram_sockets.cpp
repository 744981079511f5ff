#include "os/udp_datagram_sockets.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <stdexcept>

namespace orvo::os {

namespace {

QHostAddress requireAddress(const QString& text) {
    const QHostAddress address(text);
    if (address.isNull())
        throw std::runtime_error("invalid address: " + text.toStdString());
    return address;
}

std::runtime_error socketFailure(const char* what, const QUdpSocket& socket) {
    return std::runtime_error(std::string(what) + ": " + socket.errorString().toStdString());
}

class UdpListener final : public DatagramListener {
public:
    UdpListener() {
        connect(&m_socket, &QUdpSocket::readyRead, this, &UdpListener::readPending);
        connect(&m_socket, &QUdpSocket::errorOccurred, this,
                [this] { emit socketError(m_socket.errorString()); });
    }

    void open(const QHostAddress& address, quint16 port, const QHostAddress& group) {
        if (!m_socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            throw socketFailure("bind failed", m_socket);
        if (group.isMulticast() && !m_socket.joinMulticastGroup(group))
            throw socketFailure("joining the multicast group failed", m_socket);
    }

    quint16 localPort() const override { return m_socket.localPort(); }

private:
    // One read event may stand for several datagrams: all of them are delivered, one by one.
    void readPending() {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            if (!datagram.isValid())
                return;
            emit datagramReceived(datagram.data(), datagram.senderAddress().toString());
        }
    }

    QUdpSocket m_socket;
};

} // namespace

std::unique_ptr<DatagramListener> UdpDatagramSockets::listen(const QString& address, quint16 port,
                                                             const QString& group) {
    const QHostAddress bindAddress = requireAddress(address);
    const QHostAddress groupAddress = requireAddress(group);
    auto listener = std::make_unique<UdpListener>();
    listener->open(bindAddress, port, groupAddress);
    return listener;
}

void UdpDatagramSockets::send(const QByteArray& data, const QString& address, quint16 port) {
    const QHostAddress target = requireAddress(address);
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, 0))
        throw socketFailure("bind failed", socket);
    if (socket.writeDatagram(data, target, port) != data.size())
        throw socketFailure("sending failed", socket);
}

QStringList UdpDatagramSockets::ownAddresses() {
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.isLinkLocal())
            continue;
        addresses << address.toString();
    }
    return addresses;
}

} // namespace orvo::os
