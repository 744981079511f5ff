#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// How to reach the daemon of one server. The token is a secret: toString() names the socket only.
struct WebsocketInfo {
    QString socket;
    QString token;

    static WebsocketInfo fromJson(const Json& j);
    Json toJson() const;
    QString toString() const;
};

} // namespace orvo
