#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <memory>

namespace orvo::dev {

namespace {

struct DevDatabase {
    QString id;
    QString name;
    QString username;
    QString remote;
    QString password;
};

QString randomText(int length, QStringView alphabet) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[QRandomGenerator::global()->bounded(int(alphabet.size()))];
    return text;
}

QString newPassword() {
    return randomText(16, u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
}

QString newUsername(const QString& serverId) {
    return QStringLiteral("u%1_").arg(serverId.section(u'-', -1)) +
           randomText(8, u"abcdefghijklmnopqrstuvwxyz0123456789");
}

// The server's own number, as the panel prefixes its database names.
QString prefixOf(const QString& serverId) {
    return QStringLiteral("s%1_").arg(serverId.section(u'-', -1));
}

// Every seeded server whose plan allows databases has one; a created one gets a generated user
// name and password. They live as long as the backend runs.
struct DatabaseState {
    QHash<QString, QList<DevDatabase>> databases;
    QHash<QString, qint64> limits;
    QHash<QString, QString> hosts;
    qint64 nextId = 41;

    DatabaseState() {
        for (const Json& server : devServerList()) {
            const QString id = readString(server, "id");
            const qint64 limit = lenientInt(server, "databaseLimit");
            limits.insert(id, limit);
            hosts.insert(id, readString(server.at("allocation"), "ipAlias"));
            QList<DevDatabase>& list = databases[id];
            if (limit > 0)
                list.push_back({QString::number(nextId++), prefixOf(id) + QStringLiteral("world"),
                                newUsername(id), QStringLiteral("%"), newPassword()});
        }
    }

    DevDatabase* find(const QString& serverId, const QString& databaseId) {
        auto it = databases.find(serverId);
        if (it == databases.end())
            return nullptr;
        for (DevDatabase& d : *it)
            if (d.id == databaseId)
                return &d;
        return nullptr;
    }

    Json toJson(const QString& serverId, const DevDatabase& d) const {
        return Json{
            {"id", d.id},
            {"host", Json{{"address", hosts.value(serverId)}, {"port", 3306}}},
            {"name", d.name},
            {"username", d.username},
            {"connections_from", d.remote},
            {"max_connections", 0},
            {"relationships", Json{{"password", Json{{"object", "database_password"},
                                                     {"attributes", Json{{"password", d.password}}}}}}}};
    }
};

DevReply unknownDatabase() {
    return fail(404, QStringLiteral("数据库不存在"));
}

} // namespace

void registerServerDatabaseRoutes(DevBackend& backend) {
    auto state = std::make_shared<DatabaseState>();
    backend.api("GET", "/servers/databases/getDatabases/:id",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    if (!state->databases.contains(id))
                        return fail(404, QStringLiteral("服务器不存在"));
                    Json list = Json::array();
                    for (const DevDatabase& d : state->databases.value(id))
                        list.push_back(state->toJson(id, d));
                    return ok(list);
                }));
    backend.api(
        "POST", "/servers/databases/create", backend.signedIn([state](const DevRequest& r, const QString&) {
            const Json body = r.json();
            const QString id = readString(body, "serverId");
            if (!state->databases.contains(id))
                return fail(404, QStringLiteral("服务器不存在"));
            QList<DevDatabase>& list = state->databases[id];
            if (list.size() >= state->limits.value(id))
                return fail(500, QStringLiteral("数据库数量已达上限（%1个）").arg(state->limits.value(id)));
            static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_]{1,40}$"));
            const QString name = readString(body, "database");
            if (!kName.match(name).hasMatch())
                return fail(500, QStringLiteral("数据库名称只能包含字母、数字和下划线"));
            // One address, a pattern with "%" or several separated by commas; no blanks.
            static const QRegularExpression kRemote(QStringLiteral("^[0-9A-Za-z%.:_,/-]{1,100}$"));
            const QString remote = readString(body, "remote");
            if (!kRemote.match(remote).hasMatch())
                return fail(500, QStringLiteral("连接IP白名单格式不正确"));
            const QString full = prefixOf(id) + name;
            for (const DevDatabase& d : list)
                if (d.name == full)
                    return fail(500, QStringLiteral("数据库已存在"));
            list.push_back({QString::number(state->nextId++), full, newUsername(id), remote, newPassword()});
            return ok(state->toJson(id, list.last()));
        }));
    backend.api("POST", "/servers/databases/password/:id/:databaseId",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    DevDatabase* d = state->find(r.params.value(QStringLiteral("id")),
                                                 r.params.value(QStringLiteral("databaseId")));
                    if (!d)
                        return unknownDatabase();
                    d->password = newPassword();
                    return ok();
                }));
    backend.api("POST", "/servers/databases/delete/:id/:databaseId",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    const QString databaseId = r.params.value(QStringLiteral("databaseId"));
                    if (!state->find(id, databaseId))
                        return unknownDatabase();
                    state->databases[id].removeIf(
                        [&databaseId](const DevDatabase& d) { return d.id == databaseId; });
                    return ok();
                }));
}

} // namespace orvo::dev
