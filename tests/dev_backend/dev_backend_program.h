#pragma once

#include "support/http_answer.h"
#include "support/run_task.h"

#include <QProcess>
#include <QTcpSocket>
#include <memory>

namespace orvo::test {

// The development backend as the demo and the benchmarks run it: its own program on loopback
// ports the system chooses. Stopped when this object goes.
class DevBackendProgram {
public:
    DevBackendProgram() {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(ORVO_DEV_BACKEND_BIN),
                        {"--port", "0", "--ws-port", "0", "--daemon-port", "0"});
        if (!m_process.waitForStarted(5000))
            return;
        QByteArray out;
        while (!out.contains('\n') && m_process.waitForReadyRead(5000))
            out += m_process.readAll();
        const qsizetype at = out.indexOf("http://127.0.0.1:");
        if (at >= 0)
            m_port = quint16(out.mid(at + 17).split('/').front().toUInt());
        const qsizetype daemonAt = out.indexOf("daemon ws://127.0.0.1:");
        if (daemonAt >= 0)
            m_daemonPort = quint16(out.mid(daemonAt + 22).split('/').front().toUInt());
    }
    ~DevBackendProgram() {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    quint16 port() const { return m_port; }
    quint16 daemonPort() const { return m_daemonPort; }
    bool running() const { return m_process.state() == QProcess::Running; }

    // Opens a connection and sends one request on it.
    std::unique_ptr<QTcpSocket> send(const QByteArray& method, const QByteArray& path,
                                     const QByteArray& body = {}) const {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, m_port);
        socket->write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        return socket;
    }
    // The whole answer (head and the body its Content-Length gives), empty when none came.
    static QByteArray answer(QTcpSocket& socket) {
        QByteArray in;
        waitUntil([&] {
            in += socket.readAll();
            return isCompleteHttpAnswer(in) || socket.state() == QAbstractSocket::UnconnectedState;
        });
        return isCompleteHttpAnswer(in) ? in : QByteArray();
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_daemonPort = 0;
};

} // namespace orvo::test
