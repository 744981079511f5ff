#pragma once

#include <QString>
#include <optional>

namespace orvo::dev {

class FakeHosting;

// POST "/servers/files/renameFile" {"serverId", "path", "files": [{"from", "to"}]}: each "from" is
// a name in the folder "path", each "to" a path relative to it ("maps/x", "../../x") or absolute.
// All moves apply or none; a target outside the root, a folder moved into or below itself or an
// existing target is refused with an envelope error.
void addFileMoveRoutes(FakeHosting& hosting);

// `relative` resolved against the folder `base` ("/a/b/" with "../x" gives "/a/x"); none when it
// climbs above the root.
std::optional<QString> resolveAgainst(const QString& base, const QString& relative);

} // namespace orvo::dev
