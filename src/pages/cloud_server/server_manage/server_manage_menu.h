#pragma once

#include <QList>
#include <QString>

namespace orvo {

class CloudServer;

// One entry of a server's management menu.
struct ServerMenuEntry {
    QString label;
    QString key;  // what the active-entry rule compares with the location
    QString path; // the whole location it leads to
    QString icon; // a cloudServerIcon name
    bool shown = true;
    bool enabled = true;

    bool operator==(const ServerMenuEntry&) const = default;
};

// The thirteen entries in menu order for `server` (none: the store does not hold it) with id
// `serverId`: the workshop is shown only for Steam-mod games, game settings lead to the dedicated
// editor for its game, and an expired server keeps only renewal enabled.
QList<ServerMenuEntry> buildServerMenu(const CloudServer* server, const QString& serverId);

// `location` with its first "/cloud-server/" removed.
QString relativeServerLocation(const QString& location);

// Whether `entry` is the active one at the relative location `relative` of server `serverId`:
// its key is the last path segment below the server, the dedicated editor marks game settings,
// and the server's own location (or none) marks the dashboard.
bool isActiveServerMenuEntry(const ServerMenuEntry& entry, const QString& relative, const QString& serverId);

} // namespace orvo
