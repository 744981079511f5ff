#include "models/channel/channel_son_assistance.h"

namespace orvo {

ChannelSonAssistance ChannelSonAssistance::fromJson(const Json& j) {
    ChannelSonAssistance a;
    a.id = requireString(j, "id");
    requireString(j, "channelId");
    requireString(j, "groupId");
    a.name = requireString(j, "name");
    requireString(j, "type");
    requireInt(j, "maxNum");
    a.description = readOptString(j, "description");
    return a;
}

} // namespace orvo
