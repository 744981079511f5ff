#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace orvo {

// One running process: what the activity report matches against the watched programs.
struct ProcessInfo {
    qint64 pid = 0;
    QString name;             // the executable's file name, such as "javaw.exe"
    QStringList windowTitles; // without duplicates, in the order found
    QDateTime startTime;      // local time
    QString path;             // the executable's full path; empty when the process may not be inspected

    // "ProcessInfo(pid: 4, name: a.exe, windowTitles: [x, y], startTime: 2026-01-15 12:00:00.000)"
    QString toString() const;
    bool operator==(const ProcessInfo&) const = default;
};

} // namespace orvo
