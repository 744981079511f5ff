#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// A joined channel server, as the menu and the loopback server read it.
struct Channel {
    QString id;
    std::optional<QString> name;
    std::optional<QString> icon;           // image address
    std::optional<QString> defaultChannel; // sub-channel opened first
    std::optional<bool> isMuted;           // none counts as not muted

    bool muted() const { return isMuted.value_or(false); }

    // "id" is required; the other keys may be absent or null.
    static Channel fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
