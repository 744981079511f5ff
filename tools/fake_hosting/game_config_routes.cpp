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

const Json& templates() {
    static const Json kTemplates =
        Json::array({parseJson(QByteArray(kServerPropertiesTemplate)), parseJson(QByteArray(kEulaTemplate))});
    return kTemplates;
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

std::optional<QString> storedValue(const KeyValueFile& file, const QString& path, const QString& key) {
    const std::optional<QString> value = file.value(QString(), key);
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

Json describe(FakeFileTree& tree) {
    Json configs = Json::array();
    for (const Json& config : templates()) {
        const QString path = toQString(config["configPath"]);
        const std::optional<QByteArray> bytes = readFile(tree, path);
        if (!bytes)
            continue;
        const KeyValueFile file(*bytes);
        Json described = config;
        for (Json& group : described["config"])
            for (Json& setting : group["settings"])
                if (const auto value = storedValue(file, path, toQString(setting["id"])))
                    setting["defaultValue"] = sentValue(setting, *value);
        configs.push_back(std::move(described));
    }
    return configs;
}

struct Change {
    QString path;
    QString key;
    QString value;
    QString templateValue;
};

// The template setting (and its file) of a group's setting; throws for one no template has.
const Json& templateSetting(const QString& groupId, const QString& settingId, QString& path) {
    for (const Json& config : templates())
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
    std::vector<Change> changes;
    for (const Json& group : form) {
        const QString groupId = QString::fromStdString(group.value("groupId", std::string()));
        for (const Json& setting : group.value("settings", Json::array())) {
            const QString id = QString::fromStdString(setting.value("id", std::string()));
            const Json value = setting.value("defaultValue", Json());
            if (!value.is_string())
                return fail(400, QStringLiteral("配置项 %1 的 defaultValue 必须是字符串").arg(id));
            QString path;
            QString templateValue;
            try {
                templateValue = toQString(templateSetting(groupId, id, path)["defaultValue"]);
            } catch (const std::invalid_argument& e) {
                return fail(400, QString::fromUtf8(e.what()));
            }
            changes.push_back({path, id, toQString(value), templateValue});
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
        const std::optional<QString> stored = storedValue(file, change.path, change.key);
        // A key the file lacks stays absent while it keeps the template's value.
        if (stored.value_or(change.templateValue) == change.value)
            continue;
        try {
            file.set(QString(), change.key,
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
                            return tree ? ok(describe(*tree)) : fail(404, QStringLiteral("服务器不存在"));
                        });
    hosting.addApiRoute("POST", QStringLiteral("/cloudServerSetting/saveGameConfig"),
                        [h](const DevRequest& r) { return save(*h, r); });
}

} // namespace orvo::dev
