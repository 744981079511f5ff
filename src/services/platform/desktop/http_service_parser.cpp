#include "services/platform/desktop/http_service_parser.h"

#include "services/platform/texts.h"

namespace orvo {

namespace {

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

bool isToken(QByteArrayView s) {
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (!isTokenChar(c))
            return false;
    return true;
}

bool isVisibleAscii(QByteArrayView s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    return true;
}

// Field values: visible characters, spaces and tabs; no other control characters.
bool isFieldValue(QByteArrayView s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f)
            return false;
    }
    return true;
}

} // namespace

HttpServiceParser::HttpServiceParser(HttpServiceLimits limits) : m_limits(limits) {}

HttpServiceParser::State HttpServiceParser::failWith(int status, const QString& message) {
    m_state = State::Failed;
    m_errorStatus = status;
    m_errorMessage = message;
    m_buffer.clear();
    return m_state;
}

HttpServiceParser::State HttpServiceParser::feed(QByteArrayView bytes) {
    if (m_state == State::Complete || m_state == State::Failed)
        return m_state;
    if (m_state == State::ReadingHead) {
        // Never hold more than the head may take; what follows the head is the body.
        const qsizetype room = qMax<qsizetype>(0, m_limits.maxHeadBytes + 4 - m_buffer.size());
        const qsizetype take = qMin(bytes.size(), room);
        const qsizetype searchFrom = qMax<qsizetype>(0, m_buffer.size() - 3);
        m_buffer.append(bytes.first(take));
        const qsizetype end = m_buffer.indexOf("\r\n\r\n", searchFrom);
        if (end < 0) {
            // Refused once the buffer is full: until then the blank line may still arrive
            // right after a head that is within its cap, however the bytes were split.
            if (m_buffer.size() >= m_limits.maxHeadBytes + 4)
                return failWith(431, platform_texts::headersTooLarge);
            return m_state;
        }
        const QByteArray head = m_buffer.left(end);
        QByteArray rest = m_buffer.mid(end + 4);
        rest.append(bytes.sliced(take));
        m_buffer.clear();
        if (parseHead(head) == State::Failed)
            return m_state;
        m_state = State::ReadingBody;
        m_buffer = rest.left(m_bodyLength);
    } else {
        m_buffer.append(bytes.first(qMin(bytes.size(), m_bodyLength - m_buffer.size())));
    }
    if (m_buffer.size() >= m_bodyLength) {
        m_request.body = m_buffer.left(m_bodyLength);
        m_buffer.clear();
        m_state = State::Complete;
    }
    return m_state;
}

HttpServiceParser::State HttpServiceParser::parseHead(const QByteArray& head) {
    // Lines end in CRLF; the last one lost its CRLF with the blank line that ends the head.
    const QList<QByteArray> lines = head.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (!lines[i].endsWith('\r'))
            return failWith(400, platform_texts::badRequest);

    const QByteArray requestLine = lines.first().endsWith('\r') ? lines.first().chopped(1) : lines.first();
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || parts[0].size() > 16 || !isVisibleAscii(parts[1]) ||
        !parts[1].startsWith('/'))
        return failWith(400, platform_texts::badRequest);
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return failWith(505, platform_texts::badRequest);
    m_request.method = parts[0];
    m_request.target = parts[1];
    qsizetype cut = m_request.target.size();
    for (char c : {'?', '#'}) {
        const qsizetype at = m_request.target.indexOf(c);
        if (at >= 0)
            cut = qMin(cut, at);
    }
    m_request.path = m_request.target.left(cut);
    m_request.version = parts[2];

    if (lines.size() - 1 > m_limits.maxHeaderCount)
        return failWith(431, platform_texts::headersTooLarge);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(' ') || line.startsWith('\t'))
            return failWith(400, platform_texts::badRequest);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(QByteArrayView(line).first(colon)))
            return failWith(400, platform_texts::badRequest);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (!isFieldValue(value))
            return failWith(400, platform_texts::badRequest);
        m_request.headers.append({line.left(colon).toLower(), value});
    }

    if (m_request.headerCount("transfer-encoding") > 0)
        return failWith(501, platform_texts::encodingUnsupported);
    if (m_request.headerCount("content-length") > 1)
        return failWith(400, platform_texts::badRequest);
    m_bodyLength = 0;
    if (const auto length = m_request.header("content-length")) {
        if (length->isEmpty() || length->size() > 12)
            return failWith(length->size() > 12 ? 413 : 400,
                            length->size() > 12 ? platform_texts::bodyTooLarge : platform_texts::badRequest);
        for (char c : *length)
            if (c < '0' || c > '9')
                return failWith(400, platform_texts::badRequest);
        const qint64 n = length->toLongLong();
        if (n > m_limits.maxBodyBytes)
            return failWith(413, platform_texts::bodyTooLarge);
        m_bodyLength = static_cast<qsizetype>(n);
    }
    return m_state;
}

} // namespace orvo
