#include "pages/cloud_server/server_manage/backup/backup_file_name.h"

#include "foundation/safe_file_name.h"
#include "models/cloud_server/server_backup.h"

namespace orvo {

namespace {

constexpr qsizetype kMaxNameLength = 100;

} // namespace

QString backupFileName(const ServerBackup& backup) {
    const QDate date = backup.createdAtZoned ? backup.createdAt.toUTC().date() : backup.createdAt.date();
    return safeFileName(backup.name, kMaxNameLength, QStringLiteral("backup")) + u'_' +
           QString::number(date.year()) + u'-' +
           QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) + u'-' +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) + QStringLiteral(".zip");
}

} // namespace orvo
