#include "models/channel/channel_badge.h"

#include "foundation/iso_time.h"

namespace orvo {

ChannelBadge ChannelBadge::fromJson(const Json& j) {
    ChannelBadge b;
    b.createTime = requireIsoDateTime(j, "createTime");
    b.title = requireString(j, "title");
    b.link = requireString(j, "link");
    b.introduction = readOptString(j, "introduction");
    return b;
}

Json ChannelBadge::toJson() const {
    Json j = Json::object();
    j["createTime"] = formatIsoDateTime(createTime);
    j["title"] = title;
    j["link"] = link;
    j["introduction"] = jsonOrNull(introduction);
    return j;
}

} // namespace orvo
