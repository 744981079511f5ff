#include "os/linux/unavailable_datagram_sockets.h"

#include <stdexcept>

namespace orvo::os {

namespace {

[[noreturn]] void refuse() {
    throw std::runtime_error("此系统没有虚拟局域网适配器，局域网广播转发不可用");
}

} // namespace

std::unique_ptr<DatagramListener> UnavailableDatagramSockets::listen(const QString&, quint16,
                                                                     const QString&) {
    refuse();
}

void UnavailableDatagramSockets::send(const QByteArray&, const QString&, quint16) {
    refuse();
}

} // namespace orvo::os
