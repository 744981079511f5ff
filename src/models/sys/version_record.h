#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>

namespace orvo {

// One released client version; `content` holds its release notes as an HTML fragment.
struct VersionRecord {
    QString id;
    QString appVersion;
    QString content;
    QDateTime createTime;

    static VersionRecord fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
