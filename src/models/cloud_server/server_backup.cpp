#include "models/cloud_server/server_backup.h"

#include "foundation/iso_time.h"

namespace orvo {

namespace {

QStringList readIgnoredFiles(const Json& j) {
    QStringList files;
    if (!hasValue(j, "ignored_files"))
        return files;
    for (const Json& element : requireArray(j, "ignored_files"))
        files << idTextOf(element);
    return files;
}

// A zone is "Z" or an offset after the date's ten characters.
bool hasZone(const Json& j, const char* key) {
    if (!hasValue(j, key))
        return false;
    const QString text = requireString(j, key).trimmed();
    const QStringView time = QStringView(text).mid(10);
    return time.endsWith(u'Z', Qt::CaseInsensitive) || time.contains(u'+') || time.contains(u'-');
}

} // namespace

ServerBackup ServerBackup::fromJson(const Json& j, const QDateTime& now) {
    ServerBackup b;
    b.uuid = readString(j, "uuid");
    b.isSuccessful = readBool(j, "is_successful");
    b.isLocked = readBool(j, "is_locked");
    b.name = readString(j, "name");
    b.ignoredFiles = readIgnoredFiles(j);
    b.checksum = readString(j, "checksum");
    b.bytes = readInt(j, "bytes");
    b.createdAt = readOptIsoDateTime(j, "created_at").value_or(now);
    b.createdAtZoned = hasZone(j, "created_at");
    b.completedAt = readOptIsoDateTime(j, "completed_at");
    return b;
}

Json ServerBackup::toJson() const {
    Json j = Json::object();
    j["uuid"] = uuid;
    j["is_successful"] = isSuccessful;
    j["is_locked"] = isLocked;
    j["name"] = name;
    j["ignored_files"] = Json::array();
    for (const QString& file : ignoredFiles)
        j["ignored_files"].push_back(file);
    j["checksum"] = checksum;
    j["bytes"] = bytes;
    j["created_at"] = formatIsoDateTime(createdAt);
    j["completed_at"] = completedAt ? Json(formatIsoDateTime(*completedAt)) : Json(nullptr);
    return j;
}

QString ServerBackup::formattedCreatedAt() const {
    const QDateTime shown = createdAtZoned ? createdAt.toUTC() : createdAt;
    return shown.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ServerBackup::formattedSize() const {
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < kMiB)
        return QStringLiteral("%1 KB").arg(double(bytes) / kKiB, 0, 'f', 2);
    if (bytes < kGiB)
        return QStringLiteral("%1 MB").arg(double(bytes) / kMiB, 0, 'f', 2);
    return QStringLiteral("%1 GB").arg(double(bytes) / kGiB, 0, 'f', 2);
}

} // namespace orvo
