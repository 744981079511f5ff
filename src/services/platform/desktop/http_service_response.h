#pragma once

#include "foundation/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace orvo {

// One answer of the loopback server: always JSON, always the last on its connection.
struct HttpServiceResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers; // besides Content-Type, Content-Length, Connection
    QByteArray body;

    static HttpServiceResponse json(int status, const Json& body);
    // {"success": false, "message": message}
    static HttpServiceResponse failure(int status, const QString& message);

    void setHeader(const QByteArray& name, const QByteArray& value);
    std::optional<QByteArray> header(const QByteArray& name) const;
    // The bytes on the wire: status line, headers, body.
    QByteArray serialize() const;
};

} // namespace orvo
