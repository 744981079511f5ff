#include "models/sys/server_process_info.h"

namespace orvo {

ServerProcessInfo ServerProcessInfo::fromJson(const Json& j) {
    ServerProcessInfo info;
    // Ids are texts; a backend that sends a whole number means the same id.
    if (j.is_object() && j.contains("id") && j["id"].is_number_integer())
        info.id = lenientString(j, "id");
    else
        info.id = requireString(j, "id");
    info.processName = requireString(j, "processName");
    return info;
}

} // namespace orvo
