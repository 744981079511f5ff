#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One role of a user in a channel, as the profile answer lists it.
struct ChannelRole {
    std::optional<QString> id;
    std::optional<QString> roleName;
    std::optional<QString> roleColor;
    std::optional<QString> roleMark;
    QString roleColorType = QStringLiteral("single");

    static ChannelRole fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
