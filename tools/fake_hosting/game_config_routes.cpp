#include "game_config_routes.h"

#include "fake_hosting.h"
#include "key_value_file.h"

#include <stdexcept>

namespace orvo::dev {

namespace {

// Every component kind, one the client does not know, each kind of rule (one pattern that does
// not compile), a select whose stored value is none of its options, and members the client does
// not know at several levels. A setting's id is its key in the file.
const char kServerPropertiesTemplate[] = R"({
 "configId": "server_properties", "configName": "服务器配置", "configPath": "/server.properties",
 "x-schemaVersion": 3,
 "config": [
  {"groupId": "basic", "groupName": "基础设置", "x-collapsed": false, "settings": [
   {"id": "motd", "desc": "玩家在服务器列表中看到的介绍", "title": "服务器介绍", "component": "input",
    "defaultValue": "A Minecraft Server", "rules": {"required": true, "regex": "^.{1,59}$", "maxLength": 59}},
   {"id": "max-players", "desc": "同时在线的最多玩家数", "title": "最大玩家数", "component": "input",
    "defaultValue": "20", "rules": {"required": true, "integer": true, "minValue": 1, "maxValue": 1000}},
   {"id": "gamemode", "desc": "新玩家进入时的游戏模式", "title": "游戏模式", "component": "select",
    "defaultValue": "survival", "options": [
     {"value": "生存", "key": "survival", "x-recommended": true}, {"value": "创造", "key": "creative"},
     {"value": "冒险", "key": "adventure"}, {"value": "旁观", "key": "spectator"}]},
   {"id": "difficulty", "desc": "", "title": "难度", "component": "select", "defaultValue": "easy", "options": [
     {"value": "和平", "key": "peaceful"}, {"value": "简单", "key": "easy"},
     {"value": "普通", "key": "normal"}, {"value": "困难", "key": "hard"}]},
   {"id": "level-type", "desc": "只在生成新世界时生效", "title": "世界类型", "component": "select",
    "defaultValue": "default", "options": [
     {"value": "默认", "key": "default"}, {"value": "超平坦", "key": "flat"},
     {"value": "巨型生物群系", "key": "largeBiomes"}, {"value": "放大化", "key": "amplified"}]},
   {"id": "pvp", "desc": "允许玩家之间互相伤害", "title": "PVP", "component": "switch", "defaultValue": "true",
    "x-since": "1.0"},
   {"id": "hardcore", "desc": "死亡后变为旁观模式", "title": "极限模式", "component": "switch", "defaultValue": "false"}
  ]},
  {"groupId": "rules", "groupName": "游戏规则", "settings": [
   {"id": "spawn-monsters", "desc": "", "title": "生成怪物", "component": "switch", "defaultValue": "true"},
   {"id": "allow-nether", "desc": "允许进入下界", "title": "下界", "component": "switch", "defaultValue": "true"},
   {"id": "allow-flight", "desc": "安装飞行模组时需要开启", "title": "允许飞行", "component": "switch",
    "defaultValue": "false"},
   {"id": "view-distance", "desc": "服务器发送给玩家的区块半径", "title": "视距", "component": "input",
    "defaultValue": "10", "rules": {"integer": true, "minValue": 3, "maxValue": 32}},
   {"id": "simulation-distance", "desc": "实体会被更新的区块半径", "title": "模拟距离", "component": "input",
    "defaultValue": "10", "rules": {"integer": true, "minValue": 3, "maxValue": 32}},
   {"id": "spawn-protection", "desc": "出生点周围不可破坏的半径，0 为关闭", "title": "出生点保护",
    "component": "input", "defaultValue": "16", "rules": {"integer": true, "minValue": 0}},
   {"id": "initial-enabled-packs", "desc": "创建世界时启用的数据包", "title": "数据包", "component": "select_box",
    "defaultValue": "vanilla", "options": [
     {"value": "原版", "key": "vanilla"}, {"value": "捆绑包", "key": "bundle"},
     {"value": "交易重做", "key": "trade_rebalance"}], "rules": {"required": true}},
   {"id": "level-seed", "desc": "留空则随机生成", "title": "世界种子", "component": "input", "defaultValue": ""},
   {"id": "max-tick-time", "desc": "单个刻的最长毫秒数", "title": "看门狗", "component": "slider",
    "defaultValue": "60000", "range": {"min": -1, "max": 120000}}
  ]},
  {"groupId": "network", "groupName": "网络与安全", "settings": [
   {"id": "online-mode", "desc": "向官方验证玩家的账号", "title": "正版验证", "component": "switch",
    "defaultValue": "true"},
   {"id": "white-list", "desc": "", "title": "白名单", "component": "switch", "defaultValue": "false"},
   {"id": "server-port", "desc": "修改后需要同步修改端口映射", "title": "服务器端口", "component": "input",
    "defaultValue": "25565", "rules": {"required": true, "integer": true, "minValue": 1, "maxValue": 65535}},
   {"id": "resource-pack", "desc": "资源包的下载地址", "title": "资源包地址", "component": "input",
    "defaultValue": "", "rules": {"url": "^https?://[^\\s]+$"}},
   {"id": "server-ip", "desc": "通常留空", "title": "绑定地址", "component": "input", "defaultValue": "",
    "rules": {"regex": "^([0-9.]+$"}},
   {"id": "rcon.port", "desc": "远程控制台端口", "title": "RCON 端口", "component": "input",
    "defaultValue": "25575", "rules": {"integer": true, "minValue": 1, "maxValue": 65535}}
  ]}
 ]
})";

const char kEulaTemplate[] = R"({
 "configId": "eula", "configName": "用户协议", "configPath": "/eula.txt",
 "config": [
  {"groupId": "eula", "groupName": "用户协议", "settings": [
   {"id": "eula", "desc": "开启即表示同意游戏的最终用户许可协议", "title": "同意协议", "component": "switch",
    "defaultValue": "false"}
  ]}
 ]
})";

// The cluster file of the DoNotStarveTogether server: its sections are the groups. A switch and a
// select_box ride along that the editor's cluster tab does not show.
const char kClusterTemplate[] = R"({
 "configId": "cluster", "configName": "集群配置", "configPath": "/DoNotStarveTogether/config/server/cluster.ini",
 "config": [
  {"groupId": "GAMEPLAY", "groupName": "游戏玩法", "settings": [
   {"id": "game_mode", "desc": "无尽模式下死亡可以复活，荒野模式会重新选择出生点", "title": "游戏模式",
    "component": "select", "defaultValue": "survival", "options": [
     {"value": "生存", "key": "survival"}, {"value": "无尽", "key": "endless"}, {"value": "荒野", "key": "wilderness"}]},
   {"id": "max_players", "desc": "同时在线的最多玩家数", "title": "最大玩家数", "component": "input",
    "defaultValue": "6", "rules": {"required": true, "integer": true, "minValue": 1, "maxValue": 64}},
   {"id": "pvp", "desc": "允许玩家之间互相攻击", "title": "玩家对战", "component": "select", "defaultValue": "false",
    "options": [{"value": "关闭", "key": "false"}, {"value": "开启", "key": "true"}]},
   {"id": "pause_when_empty", "desc": "", "title": "无人时暂停", "component": "switch", "defaultValue": "true"},
   {"id": "vote_enabled", "desc": "", "title": "投票", "component": "select", "defaultValue": "true",
    "options": [{"value": "关闭", "key": "false"}, {"value": "开启", "key": "true"}]}
  ]},
  {"groupId": "NETWORK", "groupName": "网络", "x-order": 2, "settings": [
   {"id": "cluster_name", "desc": "服务器在大厅列表中显示的名称", "title": "服务器名称", "component": "input",
    "defaultValue": "", "rules": {"required": true}},
   {"id": "cluster_description", "desc": "服务器在大厅列表中显示的介绍", "title": "服务器介绍",
    "component": "input", "defaultValue": ""},
   {"id": "cluster_password", "desc": "留空则不需要密码", "title": "服务器密码", "component": "input",
    "defaultValue": ""},
   {"id": "cluster_intention", "desc": "大厅列表中的服务器风格", "title": "服务器风格", "component": "select",
    "defaultValue": "cooperative", "options": [
     {"value": "休闲", "key": "social"}, {"value": "合作", "key": "cooperative"},
     {"value": "竞争", "key": "competitive"}, {"value": "疯狂", "key": "madness"}]},
   {"id": "cluster_language", "desc": "", "title": "语言", "component": "select_box", "defaultValue": "zh",
    "options": [{"value": "中文", "key": "zh"}, {"value": "English", "key": "en"}]},
   {"id": "lan_only_cluster", "desc": "", "title": "仅局域网", "component": "switch", "defaultValue": "false"},
   {"id": "tick_rate", "desc": "每秒同步的次数，越高越流畅也越耗带宽", "title": "同步频率", "component": "select",
    "defaultValue": "15", "options": [{"value": "15", "key": "15"}, {"value": "30", "key": "30"},
     {"value": "60", "key": "60"}]}
  ]},
  {"groupId": "MISC", "groupName": "其他", "settings": [
   {"id": "console_enabled", "desc": "", "title": "控制台", "component": "select", "defaultValue": "true",
    "options": [{"value": "关闭", "key": "false"}, {"value": "开启", "key": "true"}]},
   {"id": "max_snapshots", "desc": "保留的存档快照数，可用于回档", "title": "快照数量", "component": "input",
    "defaultValue": "6", "rules": {"integer": true, "minValue": 1, "maxValue": 20}}
  ]}
 ]
})";

// The world settings: groups of selects over one scale of five steps, each with an icon of the
// picture generator (one of a kind it lacks, which answers 404, and one without icon).
Json worldTemplate(const char* configId, const char* name, const QString& path, bool generation, bool caves) {
    struct Item {
        const char* id;
        const char* title;
        const char* desc;
    };
    struct Group {
        const char* id;
        const char* name;
        std::vector<Item> items;
    };
    const std::vector<Group> rules = {{"survivors",
                                       "玩家",
                                       {{"ghostenabled", "鬼魂", "死亡后成为鬼魂"},
                                        {"portalresurrection", "绚丽之门复活", ""},
                                        {"healthpenalty", "生命惩罚", "每次复活降低生命上限"}}},
                                      {"events",
                                       "活动",
                                       {{"hunger_rate", "饥饿速度", ""},
                                        {"day", "白天长度", "一天中白天所占的时间"},
                                        {"weather", "降雨", ""},
                                        {"lightning", "闪电", ""}}}};
    const std::vector<Group> worldgen = {
        {"resources",
         "资源",
         {{"grass", "草", "草丛的数量"},
          {"sapling", "树苗", ""},
          {"rock", "巨石", ""},
          {"flint", "燧石", ""},
          {"trees", "树", "树林的密度"}}},
        {"creatures", "生物", {{"rabbits", "兔子", ""}, {"pigs", "猪", ""}, {"beefalo", "皮弗娄牛", ""}}},
        {"monsters",
         "怪物",
         {{"spiders", "蜘蛛", "蜘蛛巢的数量"}, {"hounds", "猎犬", ""}, {"tentacles", "触手", ""}}}};
    Json options = Json::array();
    const char* keys[] = {"never", "few", "default", "many", "always"};
    const char* labels[] = {"无", "较少", "默认", "较多", "大量"};
    for (int i = 0; i < 5; ++i)
        options.push_back(Json{{"value", labels[i]}, {"key", keys[i]}});
    Json groups = Json::array();
    int n = 0;
    for (const Group& g : generation ? worldgen : rules) {
        Json settings = Json::array();
        for (const Item& item : g.items) {
            Json setting{{"id", item.id}, {"desc", item.desc}};
            if (n == 1)
                setting["icon"] = "/dev/media/dst-art/" + std::string(item.id) + ".png";
            else if (n != 2)
                setting["icon"] =
                    "/dev/media/dst-icon/" + std::string(item.id) + (caves ? "-cave" : "") + ".png";
            setting["title"] = item.title;
            setting["component"] = "select";
            setting["defaultValue"] = "default";
            setting["options"] = options;
            settings.push_back(std::move(setting));
            ++n;
        }
        groups.push_back(Json{{"groupId", g.id}, {"groupName", g.name}, {"settings", std::move(settings)}});
    }
    return Json{{"configId", configId},
                {"configName", name},
                {"configPath", path.toStdString()},
                {"config", std::move(groups)}};
}

const Json& templates() {
    static const Json kTemplates = [] {
        const QString dst = QStringLiteral("/DoNotStarveTogether/config/server/");
        return Json::array(
            {parseJson(QByteArray(kServerPropertiesTemplate)), parseJson(QByteArray(kEulaTemplate)),
             parseJson(QByteArray(kClusterTemplate)),
             worldTemplate("master_rule", "森林世界规则", dst + "Master/world_rule.ini", false, false),
             worldTemplate("master_generate", "森林世界生成", dst + "Master/world_generate.ini", true, false),
             worldTemplate("caves_rule", "洞穴世界规则", dst + "Caves/world_rule.ini", false, true),
             worldTemplate("caves_generate", "洞穴世界生成", dst + "Caves/world_generate.ini", true, true)});
    }();
    return kTemplates;
}

// In an ini file each group is a section of the same name; the other files have none.
QString sectionOf(const QString& path, const QString& groupId) {
    return path.endsWith(QLatin1String(".ini")) ? groupId : QString();
}

bool isProperties(const QString& path) {
    return path.endsWith(QLatin1String(".properties"));
}

// Java properties escapes: "\uXXXX" and a backslash before any other character.
QString unescapeProperty(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        bool hex = false;
        if (next == u'u' && i + 4 < text.size()) {
            const ushort code = text.mid(i + 1, 4).toUShort(&hex, 16);
            if (hex) {
                out += QChar(code);
                i += 4;
            }
        }
        if (!hex)
            out += next == u'n' ? QChar(u'\n') : next;
    }
    return out;
}

QString escapeProperty(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u':' || c == u'=')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
        else
            out += c;
    }
    return out;
}

std::optional<QByteArray> readFile(const FakeFileTree& tree, const QString& path) {
    try {
        return tree.read(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QString> storedValue(const KeyValueFile& file, const QString& path, const QString& section,
                                   const QString& key) {
    const std::optional<QString> value = file.value(section, key);
    if (value && isProperties(path))
        return unescapeProperty(*value);
    return value;
}

// The value as the backend sends it: integers of integer settings as JSON numbers, like the
// real backend does for some of them, the rest as texts.
Json sentValue(const Json& setting, const QString& value) {
    const Json& rules = setting.contains("rules") ? setting["rules"] : Json();
    if (rules.is_object() && rules.value("integer", false)) {
        bool isNumber = false;
        const qint64 number = value.toLongLong(&isNumber, 10);
        if (isNumber)
            return number;
    }
    return value;
}

// Icon paths of the templates become addresses of the backend that answers.
void addressIcon(Json& setting, const QByteArray& host) {
    auto icon = setting.find("icon");
    if (icon != setting.end() && icon->is_string() && icon->get<std::string>().starts_with('/'))
        *icon = "http://" + host.toStdString() + icon->get<std::string>();
}

Json describe(FakeFileTree& tree, const QByteArray& host) {
    Json configs = Json::array();
    for (const Json& config : templates()) {
        const QString path = toQString(config["configPath"]);
        const std::optional<QByteArray> bytes = readFile(tree, path);
        if (!bytes)
            continue;
        const KeyValueFile file(*bytes);
        Json described = config;
        for (Json& group : described["config"])
            for (Json& setting : group["settings"]) {
                addressIcon(setting, host);
                const QString section = sectionOf(path, toQString(group["groupId"]));
                if (const auto value = storedValue(file, path, section, toQString(setting["id"])))
                    setting["defaultValue"] = sentValue(setting, *value);
            }
        configs.push_back(std::move(described));
    }
    return configs;
}

struct Change {
    QString path;
    QString section;
    QString key;
    QString value;
    QString templateValue;
};

// The template setting (and its file) of a group's setting, in the configuration `configId` (any
// configuration when empty); throws for one no template has.
const Json& templateSetting(const QString& configId, const QString& groupId, const QString& settingId,
                            QString& path) {
    for (const Json& config : templates())
        if (configId.isEmpty() || toQString(config["configId"]) == configId)
            for (const Json& group : config["config"])
                if (toQString(group["groupId"]) == groupId)
                    for (const Json& setting : group["settings"])
                        if (toQString(setting["id"]) == settingId) {
                            path = toQString(config["configPath"]);
                            return setting;
                        }
    throw std::invalid_argument(QStringLiteral("未知的配置项 %1/%2").arg(groupId, settingId).toStdString());
}

DevReply save(FakeHosting& hosting, const DevRequest& request) {
    const Json body = request.json();
    FakeFileTree* tree = hosting.tree(body.value("serverId", std::string()).c_str());
    if (!tree)
        return fail(404, QStringLiteral("服务器不存在"));
    const Json form = body.value("formConfig", Json());
    if (!form.is_array())
        return fail(400, QStringLiteral("formConfig 必须是列表"));
    // Two shapes: group objects, or configuration objects holding their groups under "config".
    std::vector<std::pair<QString, Json>> groups;
    for (const Json& element : form) {
        if (!element.is_object())
            return fail(400, QStringLiteral("formConfig 的元素必须是对象"));
        if (element.contains("config")) {
            const QString configId = QString::fromStdString(element.value("configId", std::string()));
            for (const Json& group : element.value("config", Json::array()))
                groups.emplace_back(configId, group);
        } else {
            groups.emplace_back(QString(), element);
        }
    }
    std::vector<Change> changes;
    for (const auto& [configId, group] : groups) {
        const QString groupId = QString::fromStdString(group.value("groupId", std::string()));
        for (const Json& setting : group.value("settings", Json::array())) {
            const QString id = QString::fromStdString(setting.value("id", std::string()));
            const Json value = setting.value("defaultValue", Json());
            if (!value.is_string())
                return fail(400, QStringLiteral("配置项 %1 的 defaultValue 必须是字符串").arg(id));
            QString path;
            QString templateValue;
            try {
                templateValue = toQString(templateSetting(configId, groupId, id, path)["defaultValue"]);
            } catch (const std::invalid_argument& e) {
                return fail(400, QString::fromUtf8(e.what()));
            }
            changes.push_back({path, sectionOf(path, groupId), id, toQString(value), templateValue});
        }
    }
    // Checked first, written after: a refused save changes nothing.
    std::map<QString, KeyValueFile> files;
    for (const Change& change : changes) {
        auto it = files.find(change.path);
        if (it == files.end()) {
            const std::optional<QByteArray> bytes = readFile(*tree, change.path);
            if (!bytes)
                return fail(400, QStringLiteral("服务器没有配置文件 %1").arg(change.path));
            it = files.emplace(change.path, KeyValueFile(*bytes)).first;
        }
        KeyValueFile& file = it->second;
        const std::optional<QString> stored = storedValue(file, change.path, change.section, change.key);
        // A key the file lacks stays absent while it keeps the template's value.
        if (stored.value_or(change.templateValue) == change.value)
            continue;
        try {
            file.set(change.section, change.key,
                     isProperties(change.path) ? escapeProperty(change.value) : change.value);
        } catch (const std::invalid_argument& e) {
            return fail(400, QString::fromUtf8(e.what()));
        }
    }
    for (const auto& [path, file] : files)
        tree->write(path, file.text());
    return ok();
}

} // namespace

void addGameConfigRoutes(FakeHosting& hosting) {
    FakeHosting* h = &hosting;
    hosting.addApiRoute("GET", QStringLiteral("/cloudServerSetting/getGameConfig/:serverId"),
                        [h](const DevRequest& r) {
                            FakeFileTree* tree = h->tree(r.params.value(QStringLiteral("serverId")));
                            return tree ? ok(describe(*tree, r.headers.value("host")))
                                        : fail(404, QStringLiteral("服务器不存在"));
                        });
    hosting.addApiRoute("POST", QStringLiteral("/cloudServerSetting/saveGameConfig"),
                        [h](const DevRequest& r) { return save(*h, r); });
}

} // namespace orvo::dev
