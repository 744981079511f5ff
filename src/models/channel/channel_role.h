#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One role of a channel as lists show it: in the profile answer, the role list of a server and
// the override entries. A colour is one "#RRGGBBAA" text, or such texts joined by commas for a
// gradient; "#DEFAULT" is the theme's own colour. `roleMark` "all" marks the role every member
// holds, "custom" the roles made in the role editor.
struct ChannelRole {
    std::optional<QString> id;
    std::optional<QString> roleName;
    std::optional<QString> roleColor;
    std::optional<QString> roleMark;
    QString roleColorType = QStringLiteral("single");

    static ChannelRole fromJson(const Json& j);
    Json toJson() const;
    // A separate record with the same five values: the override editors keep one as the
    // baseline of their reset.
    ChannelRole copyWithDeep() const { return *this; }

    bool operator==(const ChannelRole&) const = default;
};

} // namespace orvo
