#include "models/cloud_server/server_database.h"

namespace orvo {

namespace {

// The object under `key`, none when it is missing or null; another kind raises JsonError.
const Json* optionalObject(const Json& j, const char* key) {
    return hasValue(j, key) ? &requireObject(j, key) : nullptr;
}

std::optional<DatabasePassword> readPassword(const Json& j) {
    const Json* relationships = optionalObject(j, "relationships");
    const Json* password = relationships ? optionalObject(*relationships, "password") : nullptr;
    const Json* attributes = password ? optionalObject(*password, "attributes") : nullptr;
    if (!attributes)
        return std::nullopt;
    return DatabasePassword::fromJson(*attributes);
}

} // namespace

ServerDatabase ServerDatabase::fromJson(const Json& j) {
    ServerDatabase d;
    d.id = readString(j, "id");
    const Json* host = optionalObject(j, "host");
    d.host = DatabaseHost::fromJson(host ? *host : Json::object());
    d.name = readString(j, "name");
    d.username = readString(j, "username");
    d.connectionsFrom = readString(j, "connections_from");
    d.maxConnections = readOptInt(j, "max_connections");
    d.password = readPassword(j);
    return d;
}

Json ServerDatabase::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["host"] = host.toJson();
    j["name"] = name;
    j["username"] = username;
    j["connections_from"] = connectionsFrom;
    j["max_connections"] = jsonOrNull(maxConnections);
    j["relationships"] =
        password ? Json{{"password", {{"object", "database_password"}, {"attributes", password->toJson()}}}}
                 : Json(nullptr);
    return j;
}

} // namespace orvo
