#include "models/cloud_server/game_config_json.h"

#include <cstring>
#include <limits>

namespace orvo {

void requireConfigObject(const Json& j, const char* what) {
    if (!j.is_object())
        throw JsonError(what, std::string("should be an object but is ") + j.type_name());
}

Json unknownMembers(const Json& j, std::initializer_list<const char*> known) {
    Json members = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool isKnown = false;
        for (const char* key : known)
            isKnown = isKnown || it.key() == key;
        if (!isKnown)
            members[it.key()] = it.value();
    }
    return members;
}

void appendMembers(Json& out, const Json& members) {
    for (auto it = members.begin(); it != members.end(); ++it)
        out[it.key()] = it.value();
}

std::optional<qint64> readStrictInt(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return std::nullopt;
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw JsonError(key, "is out of range");
        return static_cast<qint64>(it->get<std::uint64_t>());
    }
    if (it->is_number_integer())
        return it->get<qint64>();
    throw JsonError(key,
                    std::string("should be an integer but is ") +
                        (it->is_number_float() ? "a number with a fraction or exponent" : it->type_name()));
}

} // namespace orvo
