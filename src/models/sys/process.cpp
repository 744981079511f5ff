#include "models/sys/process.h"

#include "foundation/iso_time.h"
#include "models/sys/record_readers.h"

namespace orvo {

Process Process::fromJson(const Json& j) {
    Process p;
    p.startTime = requireDateTime(j, "startTime");
    p.remark = readOptString(j, "remark");
    p.processIcon = requireString(j, "processIcon");
    p.processDesc = requireString(j, "processDesc");
    p.processType = requireString(j, "processType");
    p.timeLeft = requireTruncatedInt(j, "timeLeft");
    return p;
}

Json Process::toJson() const {
    return Json{{"startTime", formatIsoDateTime(startTime)},
                {"remark", remark ? Json(*remark) : Json(nullptr)},
                {"processIcon", processIcon},
                {"processDesc", processDesc},
                {"processType", processType},
                {"timeLeft", timeLeft}};
}

QString Process::toString() const {
    return QStringLiteral(
               "Process{startTime: %1, remark: %2, processIcon: %3, processDesc: %4, processType: %5, "
               "timeLeft: %6}")
        .arg(startTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             remark.value_or(QStringLiteral("null")), processIcon, processDesc, processType,
             QString::number(timeLeft));
}

} // namespace orvo
