#include "models/channel/join_channel_result.h"

namespace orvo {

JoinChannelResult JoinChannelResult::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("body",
                        std::string("the joined channel should be an object but is ") + j.type_name());
    JoinChannelResult r;
    r.id = requireString(j, "id");
    r.channelSonId = requireString(j, "channelSonId");
    r.defaultChannel = requireString(j, "defaultChannel");
    r.name = requireString(j, "name");
    r.icon = readOptString(j, "icon");
    r.isJoin = requireBool(j, "isJoin");
    return r;
}

Json JoinChannelResult::toJson() const {
    return Json{{"id", id},     {"channelSonId", channelSonId}, {"defaultChannel", defaultChannel},
                {"name", name}, {"icon", jsonOrNull(icon)},     {"isJoin", isJoin}};
}

} // namespace orvo
