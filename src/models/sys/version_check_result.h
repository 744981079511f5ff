#pragma once

#include "foundation/json.h"

#include <QByteArray>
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
    // The whole answer of "/sysVersion/checkUpdate" as it arrived with `httpStatus`, read with
    // its own envelope handling: HTTP 200 and an envelope with "status" (200) and "message",
    // whose "body" (or, without one, the envelope itself) holds the result; a body that is not
    // an object reads as no update. Throws update::ApiException for a refused answer and
    // JsonError for one that cannot be read.
    static VersionCheckResult fromAnswer(int httpStatus, const QByteArray& body);
    Json toJson() const;
    // The installer's file name for a version from the backend ("orvo_update_" + version +
    // ".exe"), or nothing when the version would make an unsafe or invalid Windows file name:
    // "..", a path separator, a character Windows forbids, a control character, a trailing dot or
    // space, or more than 64 characters.
    static std::optional<QString> installerFileName(const QString& targetVersion);
    bool operator==(const VersionCheckResult&) const = default;
};

} // namespace orvo
