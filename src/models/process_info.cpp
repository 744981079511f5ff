#include "models/process_info.h"

namespace orvo {

QString ProcessInfo::toString() const {
    return QStringLiteral("ProcessInfo(pid: %1, name: %2, windowTitles: [%3], startTime: %4)")
        .arg(pid)
        .arg(name, windowTitles.join(QStringLiteral(", ")),
             startTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

} // namespace orvo
