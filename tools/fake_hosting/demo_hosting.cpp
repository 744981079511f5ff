#include "demo_hosting.h"

#include "fake_hosting.h"

#include <QtEndian>

namespace orvo::dev {

namespace {

// A gzip file of `text` in stored (uncompressed) deflate blocks: a real archive that any gzip
// reader opens, made without a compressor.
QByteArray gzipOf(const QByteArray& text) {
    quint32 crc = 0xffffffffu;
    for (const char c : text) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;

    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    qsizetype at = 0;
    do {
        const quint16 length = quint16(qMin<qsizetype>(text.size() - at, 65535));
        const bool last = at + length >= text.size();
        out += char(last ? 1 : 0);
        const quint16 lengths[2] = {qToLittleEndian(length), qToLittleEndian(quint16(~length))};
        out.append(reinterpret_cast<const char*>(lengths), sizeof lengths);
        out += text.mid(at, length);
        at += length;
    } while (at < text.size());
    const quint32 trailer[2] = {qToLittleEndian(crc), qToLittleEndian(quint32(text.size()))};
    out.append(reinterpret_cast<const char*>(trailer), sizeof trailer);
    return out;
}

// A one-page PDF showing one line of text.
QByteArray pdfOf(const QByteArray& line) {
    const QByteArray stream = "BT /F1 18 Tf 72 720 Td (" + line + ") Tj ET";
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
    };
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// `size` bytes starting with `magic`, the rest a pattern: the content of a seeded binary file.
FakeContent filler(QByteArray magic, qint64 size) {
    return [magic = std::move(magic), size] {
        QByteArray bytes(size, '\0');
        for (qint64 i = magic.size(); i < size; ++i)
            bytes[i] = char((i * 31 + i / 4096) & 0xff);
        bytes.replace(0, qMin<qint64>(magic.size(), size), magic.left(size));
        return bytes;
    };
}

const char kServerProperties[] = R"(#Minecraft server properties
#Sat Dec 26 20:14:03 CST 2026
allow-flight=false
allow-nether=true
broadcast-console-to-ops=true
difficulty=normal
enable-command-block=false
enable-query=false
enable-rcon=false
enforce-whitelist=false
gamemode=survival
generate-structures=true
hardcore=false
level-name=world
level-seed=
level-type=minecraft\:normal
max-players=20
max-tick-time=60000
motd=\u6B22\u8FCE\u6765\u5230\u751F\u5B58\u670D\u52A1\u5668
network-compression-threshold=256
online-mode=true
op-permission-level=4
pvp=true
rcon.password=
rcon.port=25575
resource-pack=
server-ip=
server-port=25565
simulation-distance=10
spawn-monsters=true
spawn-protection=16
sync-chunk-writes=true
view-distance=10
white-list=false
)";

const char kEula[] = R"(#By changing the setting below to TRUE you are indicating your agreement to the EULA.
#Sat Dec 26 20:13:58 CST 2026
eula=true
)";

const char kStartScript[] = R"(#!/bin/bash
# Starts the server with the memory of its plan.
java -Xms128M -Xmx8192M -jar server.jar nogui
)";

const char kLatestLog[] = R"([20:14:03] [Server thread/INFO]: Starting minecraft server version 1.20.4
[20:14:03] [Server thread/INFO]: Loading properties
[20:14:04] [Server thread/INFO]: Preparing level "world"
[20:14:09] [Server thread/INFO]: Done (5.812s)! For help, type "help"
[20:31:47] [Server thread/INFO]: 晚风 joined the game
[20:52:10] [Server thread/INFO]: 星辰大海 joined the game
)";

const char kEssentialsConfig[] = R"(# Essentials configuration
nickname-prefix: '~'
max-nick-length: 15
teleport-cooldown: 0
teleport-delay: 3
spawn-on-join: false
)";

const char kPaperGlobal[] = R"(_version: 29
chunk-loading-basic:
  player-max-chunk-load-rate: 100.0
messages:
  kick:
    authentication-servers-down: <lang:multiplayer.disconnect.authservers_down>
timings:
  enabled: false
)";

const char kWorldDefaults[] = R"(_version: 30
entities:
  spawning:
    per-player-mob-spawns: true
environment:
  optimize-explosions: false
)";

const char kCommands[] = R"({
  "aliases": {
    "icanhasbukkit": ["version $1-"]
  },
  "command-block-overrides": []
}
)";

const char kPermissions[] = R"({
  "groups": {
    "default": ["essentials.home", "essentials.spawn"],
    "admin": ["*"]
  }
}
)";

// One small script or configuration file in each highlighted mode of the editor.
const std::pair<const char*, const char*> kScripts[] = {
    {"motd.js", "// Rotates the message of the day.\nconst lines = ['欢迎来到生存服', 'Have fun!'];\n"
                "export function next(i) {\n  return lines[i % lines.length];\n}\n"},
    {"backup.py",
     "#!/usr/bin/env python3\n\"\"\"Copies the world before a restart.\"\"\"\nimport shutil\n\n"
     "def backup(world: str, target: str) -> None:\n    shutil.copytree(world, target)  # 备份\n"},
    {"status.go", "package main\n\nimport \"fmt\"\n\n// main prints the server's status.\nfunc main() {\n"
                  "\tplayers := 3\n\tfmt.Printf(\"online: %d\\n\", players)\n}\n"},
    {"Main.java",
     "package gg.orvo.demo;\n\n/** Greets a joining player. */\npublic class Main {\n"
     "    public static void main(String[] args) {\n        System.out.println(\"Hello, \" + args.length);\n"
     "    }\n}\n"},
    {"index.php",
     "<?php\n// The server's small status page.\n$players = 3;\necho \"<p>在线玩家: $players</p>\";\n?>\n"},
    {"restart.sh",
     "#!/bin/sh\n# Restarts the server at 04:00.\nif [ -f server.jar ]; then\n  echo \"restarting\"\nfi\n"},
    {"bukkit.yml", "settings:\n  allow-end: true\n  warn-on-overload: true\nspawn-limits:\n  monsters: 70\n"},
    {"ops.json",
     "[\n  {\"uuid\": \"0b6e6a3c\", \"name\": \"admin\", \"level\": 4, \"bypassesPlayerLimit\": false}\n]\n"},
    {"map.css", "/* The web map's colours. */\n.player-name {\n  color: #50fa7b;\n  font-size: 14px;\n}\n"},
    {"log4j2.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration status=\"WARN\">\n"
                   "  <Appenders><Console name=\"Console\"/></Appenders>\n</Configuration>\n"},
    {"tools.dart",
     "// Counts the online players.\nint online(List<String> names) {\n  final count = names.length;\n"
     "  return count;\n}\n"},
};

// One line of the big log; every line has the same length.
QByteArray debugLogLine(qint64 i) {
    return QStringLiteral("[%1:%2:%3] [Server thread/INFO]: 玩家 Steve%4 移动到 (%5, 64, %6)\n")
        .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg(i % 20, 2, 10, QLatin1Char('0'))
        .arg(i % 1000, 4, 10, QLatin1Char('0'))
        .arg(i % 777, 4, 10, QLatin1Char('0'))
        .toUtf8();
}

// A server log of about 10 MB, for opening a big file; made only when it is read.
constexpr qint64 kDebugLogLines = 125'000;

QByteArray debugLog() {
    QByteArray log;
    log.reserve(kDebugLogLines * debugLogLine(0).size());
    for (qint64 i = 0; i < kDebugLogLines; ++i)
        log += debugLogLine(i);
    return log;
}

void seedMinecraft(FakeFileTree& tree, const QDateTime& now, const QByteArray& banner) {
    const auto hoursAgo = [&](int hours) { return now.addSecs(-3600 * hours); };
    tree.seedFile(QStringLiteral("/server.properties"), kServerProperties, hoursAgo(2));
    tree.seedFile(QStringLiteral("/eula.txt"), kEula, hoursAgo(240));
    tree.seedFile(QStringLiteral("/start.sh"), kStartScript, hoursAgo(240));
    tree.seedFile(QStringLiteral("/server.jar"), 48'318'221, filler("PK\x03\x04", 48'318'221), hoursAgo(240));
    tree.seedFile(QStringLiteral("/banner.png"), banner, hoursAgo(30));
    // A video header is enough: nothing plays it.
    tree.seedFile(QStringLiteral("/intro.mp4"),
                  QByteArray("\x00\x00\x00\x18"
                             "ftypmp42\x00\x00\x00\x00"
                             "mp42isom",
                             24),
                  hoursAgo(50));
    tree.seedFile(QStringLiteral("/README.pdf"), pdfOf("Survival server: rules and commands"), hoursAgo(72));

    tree.seedFile(QStringLiteral("/logs/latest.log"), kLatestLog, hoursAgo(0));
    tree.seedFile(QStringLiteral("/logs/debug.log"), kDebugLogLines * debugLogLine(0).size(), &debugLog,
                  hoursAgo(3));
    for (const auto& [name, text] : kScripts)
        tree.seedFile(QStringLiteral("/scripts/") + QLatin1String(name), text, hoursAgo(30));
    for (int day = 1; day <= 12; ++day) {
        const QByteArray text = QByteArray(kLatestLog).repeated(day * 20);
        tree.seedFile(QStringLiteral("/logs/2026-12-%1-1.log.gz").arg(day, 2, 10, QLatin1Char('0')),
                      gzipOf(text), hoursAgo(24 * (27 - day)));
    }

    const std::pair<const char*, qint64> kJars[] = {{"EssentialsX-2.20.1.jar", 3'412'880},
                                                    {"LuckPerms-Bukkit-5.4.jar", 2'105'337},
                                                    {"WorldEdit-7.2.jar", 4'870'112},
                                                    {"Vault.jar", 53'420}};
    for (const auto& [name, size] : kJars)
        tree.seedFile(QStringLiteral("/plugins/") + QLatin1String(name), size, filler("PK\x03\x04", size),
                      hoursAgo(200));
    tree.seedFile(QStringLiteral("/plugins/config.yml"), "auto-update: false\nmetrics: false\n",
                  hoursAgo(200));
    tree.seedFile(QStringLiteral("/plugins/Essentials/config.yml"), kEssentialsConfig, hoursAgo(190));

    tree.seedFile(QStringLiteral("/config/paper-global.yml"), kPaperGlobal, hoursAgo(220));
    tree.seedFile(QStringLiteral("/config/paper-world-defaults.yml"), kWorldDefaults, hoursAgo(220));
    tree.seedFile(QStringLiteral("/config/commands.json"), kCommands, hoursAgo(220));
    tree.seedFile(QStringLiteral("/config/permissions.json"), kPermissions, hoursAgo(220));

    tree.seedFile(QStringLiteral("/world/level.dat"), 2'448, filler("\x1f\x8b", 2'448), hoursAgo(1));
    tree.seedFolder(QStringLiteral("/world/datapacks/"), hoursAgo(240));
    // 100 × 100 region files of 4 to 32 KiB.
    for (int x = -50; x < 50; ++x)
        for (int z = -50; z < 50; ++z) {
            const qint64 size = 4096 * (1 + (x * 7 + z * 13 + 1000) % 8);
            tree.seedFile(QStringLiteral("/world/region/r.%1.%2.mca").arg(x).arg(z), size, filler({}, size),
                          hoursAgo((x + 50) % 48 + 1));
        }
}

const char kClusterIni[] = R"([GAMEPLAY]
game_mode = endless
max_players = 6
pvp = false
pause_when_empty = true
vote_enabled = true

[NETWORK]
; 服务器在大厅列表中显示的名称和介绍
cluster_name = 欧沃饥荒联机
cluster_description = 新人友好，一起过冬
cluster_password =
cluster_intention = cooperative
cluster_language = zh
lan_only_cluster = false
offline_cluster = false
tick_rate = 15
whitelist_slots = 0

[MISC]
console_enabled = true
max_snapshots = 6
# 每天自动存档
autosaver_enabled = true

[SHARD]
shard_enabled = true
bind_ip = 127.0.0.1
master_ip = 127.0.0.1
master_port = 10888
cluster_key = demo-cluster-key
)";

QByteArray shardIni(bool master) {
    return QByteArrayLiteral("[NETWORK]\nserver_port = ") + (master ? "11000" : "11001") +
           "\n\n[SHARD]\nis_master = " + (master ? "true" : "false") +
           "\nname = " + (master ? "Master" : "Caves") + "\nid = " + (master ? "1" : "2") +
           "\n\n[STEAM]\nmaster_server_port = " + (master ? "27018" : "27019") +
           "\nauthentication_port = " + (master ? "8768" : "8769") +
           "\n\n[ACCOUNT]\nencode_user_path = true\n";
}

QByteArray levelOverride(bool master) {
    return QByteArrayLiteral("return {\n  id = \"") + (master ? "SURVIVAL_TOGETHER" : "DST_CAVE") +
           "\",\n  location = \"" + (master ? "forest" : "cave") +
           "\",\n  overrides = {\n    day = \"default\",\n    season_start = \"autumn\",\n"
           "    world_size = \"default\",\n    specialevent = \"none\",\n  },\n}\n";
}

// The world rule and generation files of a shard: one section per group of settings.
QByteArray worldRules(bool master) {
    return QByteArrayLiteral("; 世界规则\n[survivors]\nghostenabled = always\nportalresurrection = none\n"
                             "healthpenalty = default\n\n[events]\nhunger_rate = default\nday = ") +
           (master ? "longday" : "default") + "\nweather = often\nlightning = default\n";
}

QByteArray worldGeneration(bool master) {
    return QByteArrayLiteral("; 世界生成\n[resources]\ngrass = default\nsapling = many\nrock = default\n"
                             "flint = few\ntrees = ") +
           (master ? "many" : "default") +
           "\n\n[creatures]\nrabbits = default\npigs = default\nbeefalo = default\n\n[monsters]\n"
           "spiders = always\nhounds = default\ntentacles = never\n";
}

const char kModOverrides[] = R"(return {
  ["workshop-378160973"] = { configuration_options = {}, enabled = true },
  ["workshop-375850593"] = { configuration_options = { language = "zh" }, enabled = true },
}
)";

void seedDoNotStarve(FakeFileTree& tree, const QDateTime& now) {
    const auto hoursAgo = [&](int hours) { return now.addSecs(-3600 * hours); };
    const QString cluster = QStringLiteral("/DoNotStarveTogether/config/server/");
    tree.seedFile(cluster + QStringLiteral("cluster.ini"), kClusterIni, hoursAgo(5));
    for (const bool master : {true, false}) {
        const QString shard = cluster + (master ? QStringLiteral("Master/") : QStringLiteral("Caves/"));
        tree.seedFile(shard + QStringLiteral("server.ini"), shardIni(master), hoursAgo(5));
        tree.seedFile(shard + QStringLiteral("leveldataoverride.lua"), levelOverride(master), hoursAgo(6));
        tree.seedFile(shard + QStringLiteral("modoverrides.lua"), kModOverrides, hoursAgo(6));
        tree.seedFile(shard + QStringLiteral("world_rule.ini"), worldRules(master), hoursAgo(6));
        tree.seedFile(shard + QStringLiteral("world_generate.ini"), worldGeneration(master), hoursAgo(6));
    }
}

} // namespace

void addDemoServers(FakeHosting& hosting, std::function<QByteArray()> bannerPng) {
    hosting.addServer(QStringLiteral("srv-1001"),
                      [bannerPng = std::move(bannerPng)](FakeFileTree& tree, const QDateTime& now) {
                          seedMinecraft(tree, now, bannerPng());
                      });
    hosting.addServer(QStringLiteral("srv-1005"), seedDoNotStarve);
    for (const char* id : {"srv-1002", "srv-1003", "srv-1004", "srv-1006"})
        hosting.addServer(QString::fromLatin1(id), {});
}

} // namespace orvo::dev
