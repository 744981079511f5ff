#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

namespace orvo::test {

// A loopback port nobody listens on right now, for a fake that binds it a moment later. It lies
// below the kernel's ephemeral range, so no outgoing connection or listen(0) elsewhere can take
// it in between, and each test process starts from its own stretch, so test binaries running side
// by side do not pick the same one.
inline int freeLoopbackPort() {
    constexpr int kFirst = 20000;
    constexpr int kStretch = 20;
    constexpr int kStretches = 500;
    static int next = 0;
    const int base = kFirst + int(QCoreApplication::applicationPid() % kStretches) * kStretch;
    for (int tries = 0; tries < kStretch; ++tries) {
        const int port = base + next++ % kStretch;
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, quint16(port)))
            return port;
    }
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace orvo::test
