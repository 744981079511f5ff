#include "models/cloud_server/server_cycle.h"

namespace orvo {

ServerCycle ServerCycle::fromJson(const Json& j) {
    ServerCycle c;
    c.id = requireString(j, "id");
    c.name = requireString(j, "name");
    c.unit = requireString(j, "unit");
    c.discount = requireString(j, "discount");
    requireInt(j, "day");
    requireInt(j, "state");
    for (const char* key : {"createTime", "updateTime", "createUser", "updateUser", "deletedAt"})
        readOptString(j, key);
    return c;
}

Json ServerCycle::toJson() const {
    return Json{{"id", id}, {"name", name}, {"unit", unit}, {"discount", discount}};
}

} // namespace orvo
