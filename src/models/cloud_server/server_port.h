#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One port allocation of a server.
struct ServerPort {
    qint64 id = 0; // the "networkId" of the port operations
    QString ipAlias;
    qint64 port = 0;
    std::optional<QString> notes;
    bool isDefault = false;

    static ServerPort fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
