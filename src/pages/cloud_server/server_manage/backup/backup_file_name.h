#pragma once

#include <QString>

namespace orvo {

struct ServerBackup;

// The suggested name of a downloaded backup: its user-given name made a safe file name (at most
// 100 characters, "backup" when nothing is left), "_", the creation date as year-month-day and
// ".zip". The date is the one the record holds: UTC for a time written with "Z" or an offset,
// as written otherwise, never the local one.
QString backupFileName(const ServerBackup& backup);

} // namespace orvo
