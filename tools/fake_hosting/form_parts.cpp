#include "form_parts.h"

namespace orvo::dev {

QByteArray headerParameter(const QByteArray& header, const QByteArray& key) {
    const QByteArray marker = key + "=";
    qsizetype at = header.indexOf(marker);
    while (at > 0 && header[at - 1] != ' ' && header[at - 1] != ';')
        at = header.indexOf(marker, at + 1);
    if (at < 0)
        return {};
    at += marker.size();
    if (at < header.size() && header[at] == '"') {
        const qsizetype end = header.indexOf('"', at + 1);
        return header.mid(at + 1, end < 0 ? -1 : end - at - 1);
    }
    const qsizetype end = header.indexOf(';', at);
    return header.mid(at, end < 0 ? -1 : end - at).trimmed();
}

std::vector<FormPart> formParts(const DevRequest& r) {
    std::vector<FormPart> parts;
    const QByteArray type = r.headers.value("content-type");
    if (!type.startsWith("multipart/form-data"))
        return parts;
    const QByteArray boundary = headerParameter(type, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = r.body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        if (r.body.mid(at, 2) == "--")
            break; // closing delimiter
        at += 2;   // CRLF after the delimiter
        const qsizetype headersEnd = r.body.indexOf("\r\n\r\n", at);
        const qsizetype next = r.body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0)
            break;
        FormPart part;
        for (const QByteArray& line : r.body.mid(at, headersEnd - at).split('\n')) {
            const QByteArray h = line.trimmed();
            if (h.toLower().startsWith("content-disposition:")) {
                part.name = headerParameter(h, "name");
                part.fileName = headerParameter(h, "filename");
            } else if (h.toLower().startsWith("content-type:")) {
                part.contentType = h.mid(13).trimmed();
            }
        }
        part.body = r.body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.push_back(std::move(part));
        at = next + 2;
    }
    return parts;
}

} // namespace orvo::dev
