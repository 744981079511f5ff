#include "models/game/shared_room_info.h"

namespace orvo {

SharedRoomInfo SharedRoomInfo::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("body", std::string("the room should be an object but is ") + j.type_name());
    if (!hasValue(j, "id"))
        throw JsonError("id", "is missing");
    SharedRoomInfo r;
    r.id = readIdText(j, "id");
    r.password = readIdText(j, "password");
    r.node = readIdText(j, "node");
    r.nwid = readIdText(j, "nwid");
    return r;
}

} // namespace orvo
