#pragma once

#include "services/platform/desktop/http_service_request.h"

#include <QByteArrayView>
#include <QString>

namespace orvo {

// Reads one HTTP/1.x request from bytes as they arrive, within the limits: the request line and
// headers first (refused when they grow past their cap), then exactly Content-Length bytes of
// body (refused from the header alone when it announces more than the cap). Chunked bodies,
// folded headers and conflicting lengths are refused. No sockets: bytes in, state out.
class HttpServiceParser {
public:
    enum class State {
        ReadingHead, // waiting for the end of the headers
        ReadingBody, // headers complete, body still arriving
        Complete,    // the whole request is in request()
        Failed       // refused: see errorStatus()/errorMessage()
    };

    explicit HttpServiceParser(HttpServiceLimits limits = {});

    // Takes the next bytes; bytes after the end of the request are ignored.
    State feed(QByteArrayView bytes);
    State state() const { return m_state; }
    // The request line and headers are known (body may still be missing).
    bool headComplete() const { return m_state == State::ReadingBody || m_state == State::Complete; }
    const HttpServiceRequest& request() const { return m_request; }
    int errorStatus() const { return m_errorStatus; }
    const QString& errorMessage() const { return m_errorMessage; }

private:
    State failWith(int status, const QString& message);
    State parseHead(const QByteArray& head);

    HttpServiceLimits m_limits;
    State m_state = State::ReadingHead;
    QByteArray m_buffer;
    qsizetype m_bodyLength = 0;
    HttpServiceRequest m_request;
    int m_errorStatus = 0;
    QString m_errorMessage;
};

} // namespace orvo
