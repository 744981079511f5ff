#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One of the service's game nodes, on which new rooms are hosted.
struct GameNode {
    QString id; // sent to the room's creation
    QString ip; // the address this machine pings

    static GameNode fromJson(const Json& j);
    Json toJson() const { return Json{{"id", id}, {"ip", ip}}; }

    bool operator==(const GameNode&) const = default;
};

} // namespace orvo
