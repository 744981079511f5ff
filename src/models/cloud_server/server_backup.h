#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One backup of a server.
struct ServerBackup {
    QString uuid;
    bool isSuccessful = false;
    bool isLocked = false;
    QString name;
    QStringList ignoredFiles;
    QString checksum;
    qint64 bytes = 0;
    QDateTime createdAt;
    // Whether "created_at" carried "Z" or an offset: such a time is shown in UTC.
    bool createdAtZoned = false;
    std::optional<QDateTime> completedAt;

    // A "created_at" or "completed_at" that is no ISO-8601 date-time raises JsonError; an absent
    // "created_at" is `now`.
    static ServerBackup fromJson(const Json& j, const QDateTime& now);
    static ServerBackup fromJson(const Json& j) { return fromJson(j, QDateTime::currentDateTime()); }
    Json toJson() const;

    // "yyyy-MM-dd HH:mm:ss" as received: a zoned time in UTC, one without a zone unchanged.
    QString formattedCreatedAt() const;
    QString formattedSize() const;
};

} // namespace orvo
