#include "models/channel/channel_son.h"

namespace orvo::channel {

ChannelSon ChannelSon::fromJson(const Json& j) {
    ChannelSon s;
    s.id = requireString(j, "id");
    requireString(j, "channelId");
    requireString(j, "groupId");
    s.name = requireString(j, "name");
    s.type = requireString(j, "type");
    requireInt(j, "maxNum");
    requireString(j, "channelName");
    requireString(j, "defaultWelcomeChannel");
    s.isExist = requireBool(j, "isExist");
    s.inviteId = requireString(j, "inviteId");
    s.description = readOptString(j, "description");
    return s;
}

} // namespace orvo::channel
