#include "models/user/user_badge.h"

#include "foundation/iso_time.h"
#include "models/sys/record_readers.h"

namespace orvo {

UserBadge UserBadge::fromJson(const Json& j) {
    UserBadge b;
    b.id = requireString(j, "id");
    b.badgeId = requireString(j, "badgeId");
    b.isEquip = static_cast<int>(requireTruncatedInt(j, "isEquip"));
    b.createTime = requireDateTime(j, "createTime");
    b.title = requireString(j, "title");
    b.link = requireString(j, "link");
    b.introduction = readOptString(j, "introduction");
    return b;
}

Json UserBadge::toJson() const {
    return Json{{"id", id},
                {"badgeId", badgeId},
                {"isEquip", isEquip},
                {"createTime", formatIsoDateTime(createTime)},
                {"title", title},
                {"link", link},
                {"introduction", introduction ? Json(*introduction) : Json(nullptr)}};
}

} // namespace orvo
