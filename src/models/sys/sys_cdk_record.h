#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One redeemed code. "code", "item", "packageTitle" and "packageUnit" are required texts and
// "itemNum" a required number (its whole part); "updateTime" may be absent or null.
struct SysCdkRecord {
    QString code;
    QString item;                      // "cloud_server", or another kind as received
    std::optional<QString> updateTime; // an ISO-8601 text as received
    QString packageTitle;
    qint64 itemNum = 0;
    QString packageUnit;

    static SysCdkRecord fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
