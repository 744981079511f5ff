#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One user found by the user search.
struct UserSearchResult {
    QString id;
    QString nickname;
    std::optional<QString> nicknameCode;
    std::optional<QString> headPortrait;
    std::optional<QString> background;
    bool online = false;

    static UserSearchResult fromJson(const Json& j);
    // Optional fields only when set; "online" always.
    Json toJson() const;
};

} // namespace orvo
