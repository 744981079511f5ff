#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QDateTime>

namespace orvo::dev {

namespace {

struct DemoServer {
    const char* id;
    const char* name;
    const char* game;      // the game family's name
    const char* nestImage; // a "/dev/media/…" picture
    qint64 eggId;
    const char* eggName;
    const char* dockerImages; // a text holding an object, or nullptr
    const char* modType;      // or nullptr
    const char* state;
    int expireDay;
    const char* installStatus; // or nullptr
    qint64 cpu;                // hundredths of a core
    qint64 memory;             // MB
    qint64 disk;               // MB
    int ports;
    int databases;
    int backups;
    int port;
    const char* cycle;
};

// A running Minecraft (Java) server with three runtime images, a stopped one, an expired one,
// one being installed, one of the dedicated DoNotStarveTogether template with workshop mods, and
// one whose plan allows no backups or databases.
const DemoServer kServers[] = {
    {"srv-1001", "生存服务器", "Minecraft (Java)", "/dev/media/game-wide/nest-minecraft.jpg", 5, "Paper",
     R"({"Java 21":"ghcr.io/demo/yolks:java_21","Java 17":"ghcr.io/demo/yolks:java_17","Java 8":"ghcr.io/demo/yolks:java_8"})",
     nullptr, "normal", 26, nullptr, 400, 8192, 40960, 3, 2, 5, 25565, "月付"},
    {"srv-1002", "泰拉瑞亚开荒", "Terraria", "/dev/media/game-wide/nest-terraria.jpg", 7, "TShock", nullptr,
     nullptr, "normal", 12, nullptr, 200, 4096, 20480, 2, 1, 3, 7777, "月付"},
    {"srv-1003", "旧存档服", "Minecraft (Java)", "/dev/media/game-wide/nest-minecraft.jpg", 5, "Vanilla",
     nullptr, nullptr, "expire", -3, nullptr, 200, 4096, 20480, 1, 1, 2, 25566, "季付"},
    {"srv-1004", "新开的服", "Palworld", "/dev/media/game-wide/nest-palworld.jpg", 21, "Palworld", nullptr,
     nullptr, "normal", 30, "installing", 800, 16384, 61440, 2, 1, 3, 8211, "月付"},
    {"srv-1005", "饥荒联机", "DoNotStarveTogether", "/dev/media/game-wide/nest-dst.jpg", 18,
     "DoNotStarveTogether", nullptr, "steam", "normal", 58, nullptr, 300, 6144, 30720, 2, 1, 3, 10999,
     "季付"},
    {"srv-1006", "体验服", "Valheim", "/dev/media/game-wide/nest-valheim.jpg", 24, "Valheim", nullptr,
     nullptr, "normal", 5, nullptr, 100, 2048, 10240, 1, 0, 0, 2456, "周付"},
};

Json serverJson(const DemoServer& s, int index) {
    const QString host = QStringLiteral("node%1.demo.orvo.local").arg(index % 2 + 1);
    Json egg = Json{{"id", s.eggId}, {"name", s.eggName}};
    if (s.dockerImages)
        egg["dockerImages"] = s.dockerImages;
    if (s.modType)
        egg["modType"] = s.modType;
    Json j = Json::object();
    j["id"] = s.id;
    j["nodeId"] = QString::number(index % 2 + 1);
    j["name"] = s.name;
    j["memory"] = s.memory;
    // Some limits arrive as text, as the production backend sends them.
    j["disk"] = QString::number(s.disk);
    j["io"] = 500;
    j["cpu"] = s.cpu;
    j["startup"] = "java -Xms128M -Xmx{{SERVER_MEMORY}}M -jar server.jar";
    j["allocationLimit"] = s.ports;
    j["databaseLimit"] = s.databases;
    j["backupLimit"] = QString::number(s.backups);
    j["expireTime"] = QDateTime::currentDateTime().addDays(s.expireDay).toString(Qt::ISODate);
    j["autoRenew"] = index == 0 ? 1 : 0;
    j["state"] = s.state;
    j["allocation"] = Json{
        {"id", 3000 + index}, {"ip", "127.0.0.1"}, {"ipAlias", host}, {"port", s.port}, {"serverId", s.id}};
    j["nest"] = Json{{"id", index + 1}, {"description", s.game}, {"image", s.nestImage}};
    j["expireDay"] = s.expireDay;
    j["addrPort"] = QStringLiteral("%1:%2").arg(host).arg(s.port);
    if (s.installStatus)
        j["installStatus"] = s.installStatus;
    j["cycleName"] = s.cycle;
    j["image"] = "ghcr.io/demo/yolks:java_17";
    j["sftpUsername"] = QStringLiteral("demo.%1").arg(QString::fromLatin1(s.id).mid(4));
    j["serverCycleId"] = QString::number(10 + index);
    j["egg"] = egg;
    j["packageType"] = "egg";
    j["eggId"] = QString::number(s.eggId);
    j["integrationId"] = nullptr;
    j["node"] = Json{{"id", QString::number(index % 2 + 1)},
                     {"name", index % 2 ? "华东二区" : "华北一区"},
                     {"daemonSFTP", 2022},
                     {"cpuMax", "16"},
                     {"memoryMax", "64"},
                     {"diskMax", "500"},
                     {"portMax", "10"},
                     {"dbMax", "5"},
                     {"backupsMax", "20"}};
    return j;
}

} // namespace

Json devServerList() {
    Json list = Json::array();
    int index = 0;
    for (const DemoServer& s : kServers)
        list.push_back(serverJson(s, index++));
    return list;
}

void registerCloudServerRoutes(DevBackend& backend) {
    DevBackend* b = &backend;
    const bool noServers = backend.flag(QStringLiteral("--no-cloud-servers"));
    const DevServerPackages packages = registerOrderingRoutes(backend);
    const DevServerPackages launchSettings = registerLaunchSettingsRoutes(backend);
    backend.api("GET", "/servers/getMyServers",
                backend.signedIn(
                    [b, noServers, packages, launchSettings](const DevRequest& r, const QString& userId) {
                        Json list = noServers ? Json::array() : devServerList();
                        for (Json& server : list) {
                            packages(server);
                            launchSettings(server);
                        }
                        for (const Json& credited : b->creditedServers(userId))
                            list.push_back(credited);
                        return ok(withMediaUrls(r, std::move(list)));
                    }));
    registerServerPortRoutes(backend);
    registerServerDatabaseRoutes(backend);
}

} // namespace orvo::dev
