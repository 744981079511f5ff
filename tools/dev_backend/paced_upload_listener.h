#pragma once

#include "dev_request.h"

#include <QTcpServer>
#include <functional>

namespace orvo::dev {

// A small listener on 127.0.0.1 for the signed upload while POST "/dev/slow" slows
// "/dev/signed/upload": it reads each request's body at the rate given (the HTTP server reads a
// body whole before any handler runs, so only this can pace it), then answers what `serve` answers
// for the whole request. Bodies over `maxBody` get 413 before they are read.
class PacedUploadListener : public QObject {
    Q_OBJECT
public:
    PacedUploadListener(std::function<qint64()> bytesPerSecond, DevHandler serve, qint64 maxBody,
                        QObject* parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }

private:
    void serveConnection(class QTcpSocket* socket);

    QTcpServer m_server;
    std::function<qint64()> m_rate;
    DevHandler m_serve;
    qint64 m_maxBody;
};

} // namespace orvo::dev
