#include "models/cloud_server/websocket_info.h"

namespace orvo {

WebsocketInfo WebsocketInfo::fromJson(const Json& j) {
    return WebsocketInfo{readIdText(j, "socket"), readIdText(j, "token")};
}

Json WebsocketInfo::toJson() const {
    return Json{{"socket", socket}, {"token", token}};
}

QString WebsocketInfo::toString() const {
    return QStringLiteral("WebsocketInfo(socket: %1)").arg(socket);
}

} // namespace orvo
