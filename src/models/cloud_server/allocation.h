#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The primary address of a server.
struct Allocation {
    qint64 id = 0;
    QString ip;
    QString ipAlias; // the public host name shown to players
    qint64 port = 0;
    QString serverId;

    static Allocation fromJson(const Json& j);
    Json toJson() const;
    QString toString() const;
};

} // namespace orvo
