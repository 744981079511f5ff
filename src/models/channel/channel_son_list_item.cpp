#include "models/channel/channel_son_list_item.h"

namespace orvo {

ChannelSonListItem ChannelSonListItem::fromJson(const Json& j) {
    return ChannelSonListItem{requireString(j, "id"), requireString(j, "name"), requireString(j, "type")};
}

Json ChannelSonListItem::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["name"] = name;
    j["type"] = type;
    return j;
}

} // namespace orvo
