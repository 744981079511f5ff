#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// One running watched program in the activity report.
struct ProcessSubmitData {
    QString processId; // the watched program's id at the backend
    qint64 processPid = 0;
    QDateTime startTime; // local time
    std::optional<QString> remark;

    // {"processId", "processPid", "startTime" (local time, ISO-8601 without a zone), "remark" only
    // when set}.
    Json toJson() const;
    bool operator==(const ProcessSubmitData&) const = default;
};

} // namespace orvo
