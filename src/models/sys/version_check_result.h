#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// The backend's answer to the version check. It carries no digest or signature of the
// installer: the installer's own signature is what the client checks.
struct VersionCheckResult {
    bool isUpdate = false;                // the running version must be replaced
    std::optional<QString> targetVersion; // version of the installer to fetch
    std::optional<QString> content;       // release notes, an HTML fragment

    // "isUpdate" absent counts as false; the two texts may be absent or null.
    static VersionCheckResult fromJson(const Json& j);
    Json toJson() const;
    bool operator==(const VersionCheckResult&) const = default;
};

} // namespace orvo
