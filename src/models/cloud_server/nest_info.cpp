#include "models/cloud_server/nest_info.h"

namespace orvo {

NestInfo NestInfo::fromJson(const Json& j) {
    return NestInfo{lenientInt(j, "id"), lenientString(j, "description"), lenientString(j, "image")};
}

Json NestInfo::toJson() const {
    return Json{{"id", id}, {"description", description}, {"image", image}};
}

QString NestInfo::toString() const {
    return QStringLiteral("NestInfo(id: %1, description: %2)").arg(id).arg(description);
}

} // namespace orvo
