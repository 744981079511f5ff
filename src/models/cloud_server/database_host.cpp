#include "models/cloud_server/database_host.h"

namespace orvo {

DatabaseHost DatabaseHost::fromJson(const Json& j) {
    return DatabaseHost{readString(j, "address"), readInt(j, "port")};
}

Json DatabaseHost::toJson() const {
    return Json{{"address", address}, {"port", port}};
}

} // namespace orvo
