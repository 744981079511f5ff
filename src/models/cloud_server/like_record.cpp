#include "models/cloud_server/like_record.h"

namespace orvo {

LikeRecord LikeRecord::fromJson(const Json& j) {
    LikeRecord r;
    if (!j.is_object())
        return r;
    r.like = lenientInt(j, "like");
    r.isLike = lenientBool(j, "isLike");
    r.step = lenientInt(j, "step");
    r.isStep = lenientBool(j, "isStep");
    return r;
}

Json LikeRecord::toJson() const {
    return Json{{"like", like}, {"isLike", isLike}, {"step", step}, {"isStep", isStep}};
}

} // namespace orvo
