#pragma once

#include "services/platform/desktop/http_service_parser.h"
#include "services/platform/desktop/http_service_response.h"

#include <QByteArrayView>
#include <optional>

namespace orvo {

class HttpServiceRouter;

// One request on one connection, from its first byte to its answer: the parser reads it within
// the caps, the router screens its headers before the body is read, then answers it. Bytes in,
// at most one response out; no sockets, so a fuzz target can drive it directly.
class HttpServiceExchange {
public:
    explicit HttpServiceExchange(HttpServiceRouter& router, HttpServiceLimits limits = {});

    // Takes the next bytes; gives the response once it is decided, then nothing more.
    std::optional<HttpServiceResponse> feed(QByteArrayView bytes);
    // The client took too long: the answer to send, unless one was already given.
    std::optional<HttpServiceResponse> timedOut();
    bool answered() const { return m_answered; }
    // The whole request was read (no unread body is left on the connection).
    bool requestComplete() const { return m_parser.state() == HttpServiceParser::State::Complete; }

    // One whole request in one buffer: the answer's bytes (408 when the bytes end too early).
    static QByteArray respond(HttpServiceRouter& router, QByteArrayView bytes, HttpServiceLimits limits = {});

private:
    std::optional<HttpServiceResponse> answer(HttpServiceResponse response);

    HttpServiceRouter& m_router;
    HttpServiceParser m_parser;
    bool m_screened = false;
    bool m_answered = false;
};

} // namespace orvo
