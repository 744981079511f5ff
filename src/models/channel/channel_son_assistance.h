#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// The basics of one sub-channel for its settings page.
struct ChannelSonAssistance {
    QString id;
    QString name;
    std::optional<QString> description;

    // Requires "id", "channelId", "groupId", "name", "type" (texts) and "maxNum" (an integer),
    // although it keeps only the id, the name and the optional "description".
    static ChannelSonAssistance fromJson(const Json& j);
};

} // namespace orvo
