#include "models/cloud_server/server_port.h"

namespace orvo {

ServerPort ServerPort::fromJson(const Json& j) {
    return ServerPort{readInt(j, "id"), readString(j, "ipAlias"), readInt(j, "port"),
                      readOptString(j, "notes"), readBool(j, "isDefault")};
}

Json ServerPort::toJson() const {
    return Json{{"id", id},
                {"ipAlias", ipAlias},
                {"port", port},
                {"notes", jsonOrNull(notes)},
                {"isDefault", isDefault}};
}

} // namespace orvo
