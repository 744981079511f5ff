#include "models/cloud_server/cloud_server_command.h"

namespace orvo {

CloudServerCommand CloudServerCommand::fromJson(const Json& j) {
    return CloudServerCommand{requireString(j, "command"), requireString(j, "introduce")};
}

Json CloudServerCommand::toJson() const {
    return Json{{"command", command}, {"introduce", introduce}};
}

} // namespace orvo
