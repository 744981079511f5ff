#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// The request of a renewal's price and order.
struct ServerRenewForm {
    QString serverId;
    QString serverCycleId;
    qint64 buyNum = 1;
    std::optional<QString> userCouponId;
    QString payType = QStringLiteral("WeChat");

    // "serverId", "serverCycleId", "buyNum" (a number), "payType", then "userCouponId" only when
    // set and not empty.
    Json toJson() const;
};

} // namespace orvo
