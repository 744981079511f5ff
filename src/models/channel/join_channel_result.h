#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// The server a join by invitation code (or link, or server id) led to.
struct JoinChannelResult {
    QString id;
    QString channelSonId;
    QString defaultChannel; // the sub-channel to open first
    QString name;
    std::optional<QString> icon;
    bool isJoin = false;

    // Every key but "icon" is required; a body that is not an object is a type error.
    static JoinChannelResult fromJson(const Json& j);
    Json toJson() const; // the same keys in the same order
};

} // namespace orvo
