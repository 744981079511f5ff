#pragma once

#include "foundation/json.h"
#include "models/cloud_server/database_host.h"
#include "models/cloud_server/database_password.h"

#include <QString>
#include <optional>

namespace orvo {

// One database of a server.
struct ServerDatabase {
    QString id; // the path parameter of reset and delete
    DatabaseHost host;
    QString name;
    QString username;
    QString connectionsFrom; // remote hosts allowed to connect, "%" for any
    std::optional<qint64> maxConnections;
    // From "relationships" → "password" → "attributes"; none when a level is missing.
    std::optional<DatabasePassword> password;

    static ServerDatabase fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
