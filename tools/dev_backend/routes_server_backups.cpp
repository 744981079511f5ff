#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <memory>

namespace orvo::dev {

namespace {

constexpr std::chrono::seconds kDownloadLifetime{60};

struct DevBackup {
    QString uuid;
    QString name;
    bool locked = false;
    QStringList ignored;
    qint64 bytes = 0;
    QString createdAt; // as the panel writes it
};

QString randomHex(int bytes) {
    QByteArray bits(bytes, Qt::Uninitialized);
    for (char& c : bits)
        c = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(bits.toHex());
}

QString newUuid() {
    const QString h = randomHex(16);
    return h.mid(0, 8) + u'-' + h.mid(8, 4) + u'-' + h.mid(12, 4) + u'-' + h.mid(16, 4) + u'-' + h.mid(20);
}

quint32 crc32Of(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// A zip archive holding one stored (uncompressed) file, which every unzip tool opens.
QByteArray zipOfOneFile(const QByteArray& name, const QByteArray& content) {
    const quint32 crc = crc32Of(content);
    QByteArray zip;
    put32(zip, 0x04034b50); // local file header
    put16(zip, 10);         // version needed
    put16(zip, 0x0800);     // UTF-8 name
    put16(zip, 0);          // stored
    put16(zip, 0);          // time
    put16(zip, 0x5A21);     // date: 2025-01-01
    put32(zip, crc);
    put32(zip, quint32(content.size()));
    put32(zip, quint32(content.size()));
    put16(zip, quint16(name.size()));
    put16(zip, 0);
    zip += name;
    zip += content;
    const quint32 centralAt = quint32(zip.size());
    put32(zip, 0x02014b50); // central directory header
    put16(zip, 20);
    put16(zip, 10);
    put16(zip, 0x0800);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 0x5A21);
    put32(zip, crc);
    put32(zip, quint32(content.size()));
    put32(zip, quint32(content.size()));
    put16(zip, quint16(name.size()));
    put16(zip, 0); // extra
    put16(zip, 0); // comment
    put16(zip, 0); // disk
    put16(zip, 0); // internal attributes
    put32(zip, 0); // external attributes
    put32(zip, 0); // local header offset
    zip += name;
    const quint32 centralSize = quint32(zip.size()) - centralAt;
    put32(zip, 0x06054b50); // end of central directory
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, centralSize);
    put32(zip, centralAt);
    put16(zip, 0);
    return zip;
}

Json backupJson(const DevBackup& b) {
    Json ignored = Json::array();
    for (const QString& pattern : b.ignored)
        ignored.push_back(pattern);
    return Json{{"uuid", b.uuid},
                {"is_successful", true},
                {"is_locked", b.locked},
                {"name", b.name},
                {"ignored_files", ignored},
                {"checksum", QStringLiteral("sha1:") + randomHex(20)},
                {"bytes", b.bytes},
                {"created_at", b.createdAt},
                {"completed_at", b.createdAt}};
}

// Two or three backups for every seeded server whose plan allows backups, the oldest locked; the
// one without backups has none. They live as long as the backend runs.
struct BackupState {
    QHash<QString, QList<DevBackup>> backups;
    QHash<QString, qint64> limits;

    BackupState() {
        const char* const names[] = {"每日自动备份", "版本更新前", "world"};
        const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-9);
        int seeded = 0;
        for (const Json& server : devServerList()) {
            const QString id = readString(server, "id");
            const qint64 limit = lenientInt(server, "backupLimit");
            limits.insert(id, limit);
            QList<DevBackup>& list = backups[id];
            if (limit <= 0)
                continue;
            const int count = seeded % 2 == 0 ? 3 : 2;
            for (int k = 0; k < count && k < limit; ++k) {
                const QDateTime at = base.addDays(k * 3 + seeded).addSecs(3600 * (k + 7));
                DevBackup b;
                b.uuid = newUuid();
                b.name = QString::fromUtf8(names[k]);
                b.locked = k == 0;
                b.bytes = qint64(180 + 97 * k + 13 * seeded) * 1048576 + 524288 * k;
                // Most panels write UTC with "Z"; one of them writes its own offset.
                b.createdAt =
                    k == 1 ? at.toOffsetFromUtc(8 * 3600).toString(Qt::ISODate) : at.toString(Qt::ISODate);
                list.push_back(b);
            }
            ++seeded;
        }
    }

    DevBackup* find(const QString& serverId, const QString& uuid) {
        auto it = backups.find(serverId);
        if (it == backups.end())
            return nullptr;
        for (DevBackup& b : *it)
            if (b.uuid == uuid)
                return &b;
        return nullptr;
    }
};

DevReply unknownBackup() {
    return fail(404, QStringLiteral("备份不存在"));
}

} // namespace

void registerServerBackupRoutes(DevBackend& backend, DevDaemon& daemon,
                                std::chrono::milliseconds restoreTime) {
    auto state = std::make_shared<BackupState>();
    DevBackend* b = &backend;
    backend.api("GET", "/servers/backups/getBackups/:id",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    if (!state->backups.contains(id))
                        return fail(404, QStringLiteral("服务器不存在"));
                    Json list = Json::array();
                    for (const DevBackup& backup : state->backups.value(id))
                        list.push_back(backupJson(backup));
                    return ok(list);
                }));
    // The backend keeps backup creation under the port paths.
    backend.api("POST", "/servers/netWorks/create",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const QString id = readString(body, "serverId");
                    if (!state->backups.contains(id))
                        return fail(404, QStringLiteral("服务器不存在"));
                    QList<DevBackup>& list = state->backups[id];
                    if (list.size() >= state->limits.value(id))
                        return fail(500, QStringLiteral("备份数量已达上限（%1个），请删除旧备份或升级配置")
                                             .arg(state->limits.value(id)));
                    DevBackup backup;
                    backup.uuid = newUuid();
                    backup.name = readString(body, "name").trimmed();
                    if (backup.name.isEmpty())
                        return fail(500, QStringLiteral("备份名称不能为空"));
                    backup.locked = readBool(body, "isLocked");
                    if (hasValue(body, "ignored"))
                        backup.ignored = readString(body, "ignored").split(u'\n', Qt::SkipEmptyParts);
                    backup.bytes = qint64(QRandomGenerator::global()->bounded(150, 600)) * 1048576;
                    backup.createdAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
                    list.push_back(backup);
                    return ok();
                }));
    backend.api("POST", "/servers/backups/lock/:id/:uuid",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    DevBackup* backup = state->find(r.params.value(QStringLiteral("id")),
                                                    r.params.value(QStringLiteral("uuid")));
                    if (!backup)
                        return unknownBackup();
                    backup->locked = !backup->locked;
                    return ok();
                }));
    backend.api("POST", "/servers/backups/delete/:id/:uuid",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    DevBackup* backup = state->find(id, r.params.value(QStringLiteral("uuid")));
                    if (!backup)
                        return unknownBackup();
                    if (backup->locked)
                        return fail(500, QStringLiteral("备份已锁定，请先解锁再删除"));
                    const QString uuid = backup->uuid;
                    state->backups[id].removeIf(
                        [&uuid](const DevBackup& other) { return other.uuid == uuid; });
                    return ok();
                }));
    backend.api("GET", "/servers/backups/download/:id/:uuid",
                backend.signedIn([state, b](const DevRequest& r, const QString&) {
                    const DevBackup* backup = state->find(r.params.value(QStringLiteral("id")),
                                                          r.params.value(QStringLiteral("uuid")));
                    if (!backup)
                        return unknownBackup();
                    const QByteArray readme =
                        QStringLiteral("备份 \"%1\"，创建于 %2。\n这是开发后端的示例备份。\n")
                            .arg(backup->name, backup->createdAt)
                            .toUtf8();
                    const QByteArray zip = zipOfOneFile("README.txt", readme);
                    const QString address = b->signedAddresses().issue(
                        r, "GET", backup->uuid + QStringLiteral(".zip"), kDownloadLifetime,
                        [zip](const DevRequest&) { return raw(200, "application/zip", zip); });
                    return ok(address);
                }));
    backend.api("POST", "/servers/backups/restore",
                backend.signedIn([state, &daemon, restoreTime](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const QString id = readString(body, "serverId");
                    const DevBackup* backup = state->find(id, readString(body, "uuid"));
                    if (!backup)
                        return unknownBackup();
                    if (!daemon.restoreBackup(id, backup->name, restoreTime))
                        return fail(500, QStringLiteral("服务器当前无法回档，请稍后再试"));
                    return ok();
                }));
}

} // namespace orvo::dev
