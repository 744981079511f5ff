#include "models/cloud_server/database_password.h"

namespace orvo {

DatabasePassword DatabasePassword::fromJson(const Json& j) {
    return DatabasePassword{readString(j, "password")};
}

Json DatabasePassword::toJson() const {
    return Json{{"password", password}};
}

} // namespace orvo
