#include "paced_upload_listener.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace orvo::dev {

namespace {

constexpr int kTicksPerSecond = 20;
constexpr qint64 kMaxHeadBytes = 64 * 1024;

struct Exchange {
    QByteArray head;
    bool headRead = false;
    qint64 bodyLength = 0;
    DevRequest request;
};

void writeReply(QTcpSocket* socket, const DevReply& reply) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.httpStatus) + " X\r\nContent-Type: " + reply.contentType +
        "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    socket->write(out + "\r\n" + reply.body);
    socket->disconnectFromHost();
}

// The request line and headers; false when they do not parse.
bool readHead(Exchange& x) {
    const QList<QByteArray> lines = x.head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2)
        return false;
    x.request.method = first[0];
    const QUrl target = QUrl::fromEncoded("http://127.0.0.1" + first[1]);
    x.request.path = target.path();
    x.request.query = QUrlQuery(target);
    x.request.params.insert(QStringLiteral("resource"), target.path().section(u'/', -1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            x.request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    bool ok = false;
    x.bodyLength = x.request.headers.value("content-length").toLongLong(&ok);
    return ok && x.bodyLength >= 0;
}

} // namespace

PacedUploadListener::PacedUploadListener(std::function<qint64()> bytesPerSecond, DevHandler serve,
                                         qint64 maxBody, QObject* parent)
    : QObject(parent), m_rate(std::move(bytesPerSecond)), m_serve(std::move(serve)), m_maxBody(maxBody) {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serveConnection(socket);
    });
}

void PacedUploadListener::serveConnection(QTcpSocket* socket) {
    // A small buffer, so the client's sending waits on what this side has read.
    socket->setReadBufferSize(16 * 1024);
    auto x = std::make_shared<Exchange>();
    auto* ticks = new QTimer(socket);
    ticks->setInterval(1000 / kTicksPerSecond);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(ticks, &QTimer::timeout, socket, [this, socket, x, ticks] {
        if (!x->headRead) {
            x->head += socket->read(kMaxHeadBytes - x->head.size());
            const qsizetype end = x->head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (x->head.size() >= kMaxHeadBytes)
                    writeReply(socket, raw(431, "text/plain", "request head too large"));
                return;
            }
            x->request.body = x->head.mid(end + 4);
            x->head.truncate(end);
            x->headRead = true;
            if (!readHead(*x)) {
                ticks->stop();
                writeReply(socket, raw(400, "text/plain", "bad request"));
                return;
            }
            if (x->bodyLength > m_maxBody) {
                ticks->stop();
                writeReply(socket, raw(413, "text/plain", "request body too large"));
                return;
            }
        }
        const qint64 share = std::max<qint64>(1, m_rate() / kTicksPerSecond);
        const qint64 want = std::min(share, x->bodyLength - x->request.body.size());
        if (want > 0)
            x->request.body += socket->read(want);
        if (x->request.body.size() < x->bodyLength)
            return;
        ticks->stop();
        writeReply(socket, answer(m_serve, x->request));
    });
    ticks->start();
}

} // namespace orvo::dev
