#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>

namespace orvo::dev {

namespace {

struct DevVariable {
    const char* name;
    const char* description;
    const char* key;
    const char* defaultValue;
    bool editable;
    const char* rules;
};

// The Minecraft demo server's startup variables: a text, a choice, an integer checked by its rule
// (a text field in the client) and one the user may not change.
const DevVariable kMinecraftVariables[] = {
    {"服务器 Jar 文件", "启动时运行的 Jar 文件名。", "SERVER_JARFILE", "server.jar", true,
     "required|regex:/^([\\w\\d._-]+)(\\.jar)$/"},
    {"Minecraft 版本", "要安装并运行的游戏版本，latest 为最新正式版。", "MINECRAFT_VERSION", "latest", true,
     "required|string|in:latest,1.20.4,1.19.4"},
    {"构建号", "Paper 的构建号，至少为 1。", "BUILD_NUMBER", "1", true, "required|integer|min:1"},
    {"服务器端口", "由面板分配，不能在此更改。", "SERVER_PORT", "25565", false, "required|integer"},
};

// What the launch settings changed, per server, laid over the server list's records; and the
// startup variables' values. Both live as long as the backend runs.
struct LaunchState {
    QHash<QString, Json> changed;
    QHash<QString, QHash<QString, QString>> values;
};

// The demo server record of `id`; null when there is none.
Json serverRecord(const QString& id) {
    for (const Json& server : devServerList())
        if (readString(server, "id") == id)
            return server;
    return nullptr;
}

// The images of the server's template, as the list sends them (a text holding an object).
QStringList eggImages(const Json& server) {
    QStringList images;
    const Json& egg = server.at("egg");
    if (!egg.contains("dockerImages"))
        return images;
    const Json map = parseJson(toQString(egg.at("dockerImages")));
    for (const auto& [label, image] : map.items())
        images.append(toQString(image));
    return images;
}

// Why `value` breaks the variable's rules, or empty: the "in:" list and the integer rule with its
// minimum are checked.
QString ruleError(const DevVariable& variable, const QString& value) {
    const QStringList rules = QString::fromUtf8(variable.rules).split(QLatin1Char('|'));
    for (const QString& rule : rules) {
        if (rule.startsWith(QLatin1String("in:"))) {
            QStringList options = rule.mid(3).split(QLatin1Char(','));
            for (QString& option : options)
                option = option.trimmed();
            if (!options.contains(value))
                return QStringLiteral("取值必须是以下之一: ") + options.join(QStringLiteral(", "));
        }
    }
    if (rules.contains(QLatin1String("integer"))) {
        bool number = false;
        const qint64 n = value.toLongLong(&number);
        if (!number)
            return QStringLiteral("取值必须是整数");
        for (const QString& rule : rules)
            if (rule.startsWith(QLatin1String("min:")) && n < rule.mid(4).toLongLong())
                return QStringLiteral("取值不能小于 ") + rule.mid(4);
    }
    return {};
}

Json variableJson(const DevVariable& v, const QString& value) {
    return Json{{"name", v.name},        {"description", v.description},
                {"env_variable", v.key}, {"default_value", v.defaultValue},
                {"server_value", value}, {"is_editable", v.editable},
                {"rules", v.rules}};
}

const DevVariable* findVariable(const QString& key) {
    for (const DevVariable& v : kMinecraftVariables)
        if (QLatin1String(v.key) == key)
            return &v;
    return nullptr;
}

// The text under `key`, or none when it is absent or of another kind.
std::optional<QString> textOf(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return std::nullopt;
    return toQString(*it);
}

} // namespace

DevServerPackages registerLaunchSettingsRoutes(DevBackend& backend) {
    auto state = std::make_shared<LaunchState>();
    for (const DevVariable& v : kMinecraftVariables)
        state->values[QStringLiteral("srv-1001")].insert(QLatin1String(v.key),
                                                         QString::fromUtf8(v.defaultValue));

    backend.api("POST", "/servers/renameServer",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const std::optional<QString> id = textOf(body, "serverId");
                    const std::optional<QString> name = textOf(body, "name");
                    if (!id || serverRecord(*id).is_null())
                        return fail(404, QStringLiteral("服务器不存在"));
                    if (!name || name->trimmed().isEmpty())
                        return fail(400, QStringLiteral("服务器名称不能为空"));
                    state->changed[*id]["name"] = *name;
                    return ok();
                }));
    backend.api("POST", "/servers/reinstall/:id", backend.signedIn([](const DevRequest& r, const QString&) {
        if (serverRecord(r.params.value(QStringLiteral("id"))).is_null())
            return fail(404, QStringLiteral("服务器不存在"));
        return ok();
    }));
    backend.api("POST", "/servers/updateDockerImage",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const std::optional<QString> id = textOf(body, "serverId");
                    const std::optional<QString> image = textOf(body, "dockerImage");
                    const Json server = id ? serverRecord(*id) : Json(nullptr);
                    if (server.is_null())
                        return fail(404, QStringLiteral("服务器不存在"));
                    if (!image || !eggImages(server).contains(*image))
                        return fail(400, QStringLiteral("该运行环境不属于服务器的模板"));
                    state->changed[*id]["image"] = *image;
                    return ok();
                }));
    backend.api("POST", "/servers/updateAutoRenew",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const std::optional<QString> id = textOf(body, "serverId");
                    if (!id || serverRecord(*id).is_null())
                        return fail(404, QStringLiteral("服务器不存在"));
                    const auto value = body.find("autoRenew");
                    // The integers 0 and 1 only: a boolean is refused, as the production backend does.
                    if (value == body.end() || !value->is_number_integer() || (*value != 0 && *value != 1))
                        return fail(400, QStringLiteral("autoRenew 必须为 0 或 1"));
                    state->changed[*id]["autoRenew"] = value->get<int>();
                    return ok();
                }));
    backend.api("GET", "/servers/getStartup/:id",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    if (serverRecord(id).is_null())
                        return fail(404, QStringLiteral("服务器不存在"));
                    Json list = Json::array();
                    if (state->values.contains(id))
                        for (const DevVariable& v : kMinecraftVariables)
                            list.push_back(variableJson(v, state->values[id].value(QLatin1String(v.key))));
                    return ok(list);
                }));
    backend.api("POST", "/servers/updateStartup",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const std::optional<QString> id = textOf(body, "serverId");
                    const std::optional<QString> key = textOf(body, "key");
                    const std::optional<QString> value = textOf(body, "value");
                    if (!id || !state->values.contains(*id))
                        return fail(404, QStringLiteral("服务器没有启动参数"));
                    const DevVariable* variable = key ? findVariable(*key) : nullptr;
                    if (!variable)
                        return fail(404, QStringLiteral("启动参数不存在"));
                    if (!variable->editable)
                        return fail(403, QStringLiteral("该启动参数不可修改"));
                    if (!value)
                        return fail(400, QStringLiteral("取值必须是文本"));
                    if (const QString error = ruleError(*variable, *value); !error.isEmpty())
                        return fail(422, error);
                    state->values[*id].insert(*key, *value);
                    return ok();
                }));
    return [state](Json& server) {
        const auto it = state->changed.constFind(readString(server, "id"));
        if (it == state->changed.constEnd())
            return;
        for (const auto& [key, value] : it->items())
            server[key] = value;
    };
}

} // namespace orvo::dev
