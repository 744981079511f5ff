#pragma once

#include "support/loopback_websocket_server.h"

namespace orvo::test {

// The backend's push WebSocket on 127.0.0.1, with the faults of LoopbackWebSocketServer.
class FakePushServer : public LoopbackWebSocketServer {
    Q_OBJECT
public:
    explicit FakePushServer(QObject* parent = nullptr)
        : LoopbackWebSocketServer(QStringLiteral("fake-push"), parent) {}

    QString url() const { return QStringLiteral("ws://127.0.0.1:%1/ws").arg(port()); }
};

} // namespace orvo::test
