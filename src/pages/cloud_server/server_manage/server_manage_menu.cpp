#include "pages/cloud_server/server_manage/server_manage_menu.h"

#include "foundation/router/route_match.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/texts.h"

namespace orvo {

namespace t = server_manage_texts;

namespace {

constexpr qint64 kDedicatedSettingsEgg = 18;

const QString kBase = QStringLiteral("/cloud-server/");

QString serverBase(const QString& serverId) {
    return QStringLiteral("manage/") + encodePathSegment(serverId);
}

} // namespace

QList<ServerMenuEntry> buildServerMenu(const CloudServer* server, const QString& serverId) {
    const bool steamMod = server && server->egg && server->egg->modType == QStringLiteral("steam");
    const bool dedicatedSettings = server && server->egg && server->egg->id == kDedicatedSettingsEgg;
    const bool expired = server && server->state == QStringLiteral("expire");
    const QString base = kBase + serverBase(serverId);
    const auto entry = [&](const QString& label, const char* key, const char* suffix, const char* icon) {
        ServerMenuEntry e;
        e.label = label;
        e.key = QString::fromUtf8(key);
        e.path = base + QString::fromUtf8(suffix);
        e.icon = QString::fromUtf8(icon);
        e.enabled = !expired;
        return e;
    };
    QList<ServerMenuEntry> entries{
        entry(t::kDashboard, "dashboard", "/dashboard", "dashboard"),
        entry(t::kConsole, "console", "/console", "computer"),
        entry(t::kFiles, "files", "/files", "folder"),
        entry(t::kWorkshop, "workshop", "/workshop", "puzzle"),
        entry(t::kDatabase, "database", "/database", "storage"),
        entry(t::kBackup, "backup", "/backup", "backup"),
        entry(t::kPort, "port", "/port", "ethernet"),
        entry(t::kLaunchSettings, "launch-settings", "/launch-settings", "settings"),
        entry(t::kGameSettings, "game-settings", dedicatedSettings ? "/dst-settings" : "/game-settings",
              "gamepad"),
        entry(t::kReinstall, "reinstall", "/reinstall", "refresh"),
        entry(t::kTutorial, "tutorial", "/tutorial", "book"),
        entry(t::kUpgrade, "upgrade", "/upgrade", "upgrade"),
        entry(t::kRenewal, "renewal", "/renewal", "update"),
    };
    entries[3].shown = steamMod;
    entries.last().enabled = true;
    return entries;
}

QString relativeServerLocation(const QString& location) {
    const qsizetype at = location.indexOf(kBase);
    if (at < 0)
        return location;
    return QString(location).remove(at, kBase.size());
}

bool isActiveServerMenuEntry(const ServerMenuEntry& entry, const QString& relative, const QString& serverId) {
    const QString own = serverBase(serverId);
    if (entry.key == QStringLiteral("dashboard") &&
        (relative.isEmpty() || relative == own || relative == QStringLiteral("manage/") + serverId))
        return true;
    // Only a page below the server has a key of its own: the server id itself never lights one.
    const QStringList segments = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.size() < 3)
        return false;
    const QString& last = segments.last();
    return last == entry.key ||
           (entry.key == QStringLiteral("game-settings") && last == QStringLiteral("dst-settings"));
}

} // namespace orvo
