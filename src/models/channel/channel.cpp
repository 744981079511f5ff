#include "models/channel/channel.h"

namespace orvo {

Channel Channel::fromJson(const Json& j) {
    Channel c;
    c.id = requireString(j, "id");
    c.name = readOptString(j, "name");
    c.icon = readOptString(j, "icon");
    c.defaultChannel = readOptString(j, "defaultChannel");
    c.isMuted = readOptBool(j, "isMuted");
    return c;
}

Json Channel::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["name"] = name ? Json(*name) : Json(nullptr);
    j["icon"] = icon ? Json(*icon) : Json(nullptr);
    j["defaultChannel"] = defaultChannel ? Json(*defaultChannel) : Json(nullptr);
    j["isMuted"] = isMuted ? Json(*isMuted) : Json(nullptr);
    return j;
}

} // namespace orvo
