#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// Where a server's database listens.
struct DatabaseHost {
    QString address;
    qint64 port = 0;

    static DatabaseHost fromJson(const Json& j);
    Json toJson() const;
    QString fullAddress() const { return address + u':' + QString::number(port); }
};

} // namespace orvo
