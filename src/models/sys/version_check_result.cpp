#include "models/sys/version_check_result.h"

namespace orvo {

VersionCheckResult VersionCheckResult::fromJson(const Json& j) {
    VersionCheckResult r;
    r.isUpdate = readBool(j, "isUpdate", false);
    r.targetVersion = readOptString(j, "targetVersion");
    r.content = readOptString(j, "content");
    return r;
}

Json VersionCheckResult::toJson() const {
    Json j{{"isUpdate", isUpdate}};
    if (targetVersion)
        j["targetVersion"] = *targetVersion;
    if (content)
        j["content"] = *content;
    return j;
}

} // namespace orvo
