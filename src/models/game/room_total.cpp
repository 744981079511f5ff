#include "models/game/room_total.h"

namespace orvo {

std::optional<qint64> RoomTotal::countOf(const Json& j, const char* key) {
    if (!j.is_object() || !hasValue(j, key))
        return std::nullopt;
    bool ok = false;
    const qint64 value = readIdText(j, key).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

RoomTotal RoomTotal::fromJson(const Json& j) {
    RoomTotal total;
    for (auto [key, field] :
         {std::pair{"roomCount", &RoomTotal::roomCount}, std::pair{"playerCount", &RoomTotal::playerCount}}) {
        const std::optional<qint64> value = countOf(j, key);
        if (!value)
            throw JsonError(key, "should be a whole number");
        total.*field = *value;
    }
    return total;
}

} // namespace orvo
