#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// The order form of a new hosted server. A change builds a changed copy (copyWith) that replaces
// the former form; nothing changes a form in place.
struct ServerPurchaseForm {
    QString nestId;
    QString serverName;
    QString serverPackageId;
    QString packageType = QStringLiteral("egg"); // "egg" or "integration"
    std::optional<QString> eggId;
    std::optional<QString> integrationId;
    QString serverCycleId;
    qint64 buyNum = 1;
    qint64 autoRenew = 0; // 1: renew at expiry
    std::optional<QString> userCouponId;
    QString payType = QStringLiteral("WeChat");

    // The values a copy takes; those not given are copied. An empty coupon id clears the coupon.
    struct Changes {
        std::optional<qint64> autoRenew;
        std::optional<qint64> buyNum;
        std::optional<QString> eggId;
        std::optional<QString> integrationId;
        std::optional<QString> packageType;
        std::optional<QString> payType;
        std::optional<QString> serverCycleId;
        std::optional<QString> serverName;
        std::optional<QString> serverPackageId;
        std::optional<QString> userCouponId;
    };
    ServerPurchaseForm copyWith(const Changes& changes) const;

    // "nestId", "serverName", "serverPackageId", "packageType", "serverCycleId", "buyNum",
    // "autoRenew", "payType"; then "eggId" only for the kind "egg" or "integrationId" only for
    // "integration" (when set), then "userCouponId" when set and not empty.
    Json toJson() const;

    bool operator==(const ServerPurchaseForm&) const = default;
};

} // namespace orvo
