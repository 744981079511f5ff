#include "models/cloud_server/allocation.h"

namespace orvo {

Allocation Allocation::fromJson(const Json& j) {
    return Allocation{lenientInt(j, "id"), lenientString(j, "ip"), lenientString(j, "ipAlias"),
                      lenientInt(j, "port"), lenientString(j, "serverId")};
}

Json Allocation::toJson() const {
    return Json{{"id", id}, {"ip", ip}, {"ipAlias", ipAlias}, {"port", port}, {"serverId", serverId}};
}

QString Allocation::toString() const {
    return QStringLiteral("Allocation(ipAlias: %1, port: %2)").arg(ipAlias).arg(port);
}

} // namespace orvo
