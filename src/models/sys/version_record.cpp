#include "models/sys/version_record.h"

#include "foundation/iso_time.h"
#include "models/sys/record_readers.h"

namespace orvo {

VersionRecord VersionRecord::fromJson(const Json& j) {
    VersionRecord r;
    r.id = requireString(j, "id");
    r.appVersion = requireString(j, "appVersion");
    r.content = requireString(j, "content");
    r.createTime = requireDateTime(j, "createTime");
    return r;
}

Json VersionRecord::toJson() const {
    return Json{{"id", id},
                {"appVersion", appVersion},
                {"content", content},
                {"createTime", formatIsoDateTime(createTime)}};
}

} // namespace orvo
