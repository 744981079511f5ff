#pragma once

#include "foundation/json.h"

#include <chrono>
#include <functional>

namespace orvo::dev {

class DevBackend;

// One function per area; each keeps its own in-memory state alive in its handlers.
void registerUserRoutes(DevBackend& backend);
void registerFileRoutes(DevBackend& backend);
// The hosted servers' file trees (fake_hosting.h): the storage host GET "/dev/hosting/:serverId/:file"
// and POST "/dev/hosting/reset". Gives one start line per server (file count, total size).
QStringList registerHostingRoutes(DevBackend& backend);
void registerSysRoutes(DevBackend& backend);
void registerAccountRoutes(DevBackend& backend);
void registerPushRoutes(DevBackend& backend); // POST /dev/push-demo
// Consumption records (45 seeded orders, paid top-ups first), redeemed codes (a dozen seeded), the
// demo code (demoCdkCode, redeems once and credits one more hosted server), three coupons, and
// GET "/dev/pay/<kind>/<orderNo>": the pay helper over the kinds areas add (DevBackend::addPayKind).
void registerWalletRoutes(DevBackend& backend);
QString demoCdkCode();
// Version check, installer download ("--update-available") and the activity report.
void registerUpdateRoutes(DevBackend& backend);
// The demo community's servers with their trees, powers, settings, unread counts and mute
// states; every channel, sub-channel and group endpoint; joining by code ("OVDEMO" joins a
// third server); a member writing in two servers every 30 s (POST "/dev/push-demo" kind "channel"
// at once).
void registerChannelRoutes(DevBackend& backend);
// The game centre's catalogue: six classes, a dozen hot games (game "1" among them), search by
// title or class, notices and four recently played games; GET "/dev/notice/<name>" is the page
// of the "link" notice.
void registerGameRoutes(DevBackend& backend);
// A catalogue game as the hot games list sends it (media as "/dev/media/…" paths); null when unknown.
Json devGameRecord(const QString& gameId);
// The rooms of games "1", "2" and "7", their totals, creating (pushed as "game_hall_change"),
// look-up by number and share code, the join check and three game nodes on 127.0.0.1;
// POST "/dev/push-demo" kind "game_room" with "action" create, update or delete. A room's page
// comes with it (dev_game_rooms.h).
void registerGameRoomRoutes(DevBackend& backend);
// The user's six hosted servers: running, stopped, expired, installing, DoNotStarveTogether with
// workshop mods, and one without backups or databases; none with "--no-cloud-servers".
void registerCloudServerRoutes(DevBackend& backend);
// The hosted servers' ports: the list, the notes and the default (routes_server_ports.cpp).
void registerServerPortRoutes(DevBackend& backend);
// The hosted servers' databases: one seeded per server whose plan allows them, with generated
// user names and passwords; create within the limit, a new password, delete
// (routes_server_databases.cpp).
void registerServerDatabaseRoutes(DevBackend& backend);
// GET "/dev/docs/post/<n>": a short page of the documentation site for any number.
void registerDocsRoutes(DevBackend& backend);
// GET "/dev/media/<kind>/<name>": the demo pictures (demo_media.h).
void registerMediaRoutes(DevBackend& backend);
// The console's shortcut commands of each hosted server, by game (routes_command_tree.cpp).
void registerCommandTreeRoutes(DevBackend& backend);

// The hosted servers' backups: two or three seeded per server whose plan allows them (the oldest
// locked), create within the limit, lock and unlock, delete (never a locked one), a signed
// download address (60 s) of a small zip, and the restore, which the server's daemon reports and
// ends after `restoreTime` (routes_server_backups.cpp).
class DevDaemon;
void registerServerBackupRoutes(DevBackend& backend, DevDaemon& daemon,
                                std::chrono::milliseconds restoreTime = std::chrono::seconds(4));

// The ordering area (routes_ordering.cpp): official packages by game ("/eggs/getEggs/<gameId>",
// none for the Palworld family), integration packages with search and the demo user's own,
// each server's package with the user's votes, voting and the reinstall (about a second). The
// Terraria server runs an integration package. Gives the rule the servers list applies to each
// record, so a reinstalled server lists its new package.
using DevServerPackages = std::function<void(Json& server)>;
DevServerPackages registerOrderingRoutes(DevBackend& backend);
// The launch settings (routes_launch_settings.cpp): rename, reinstall (at once, files kept), the
// runtime image (only one of the server's template) and auto-renewal (only the integers 0 and 1),
// laid over the server list by the rule it gives; the Minecraft demo server's startup variables,
// whose saves are checked by their "in:" list and integer rule.
DevServerPackages registerLaunchSettingsRoutes(DevBackend& backend);

// A package a user made, as the upload routes hand it to the ordering area's list.
struct DevNewIntegration {
    qint64 nestId = 0;
    QString name;
    QString introduction;
    QString gameVersion;
    QString core;
    QString isTest;
    QString ownerId;
    QString createTime;
};
// The ordering area's list of user-made packages, as the upload routes change it: `add` gives the
// new package's id; `remove` is false when the package is not the owner's.
struct DevIntegrationShelf {
    std::function<QString(const DevNewIntegration&)> add;
    std::function<bool(const QString& id, const QString& ownerId)> remove;
};
// The integration packages' upload area (routes_integration_upload.cpp): the runtime images of a
// game ("/eggs/getPackageDockerImages/<gameId>", none for the Palworld family), submitting a
// package (listed as not tested yet) and deleting one's own; six more of the demo user's own
// packages, so its list has two pages.
void registerIntegrationUploadRoutes(DevBackend& backend, DevIntegrationShelf shelf);

} // namespace orvo::dev
