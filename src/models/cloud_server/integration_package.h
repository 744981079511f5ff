#pragma once

#include "foundation/json.h"
#include "models/cloud_server/cloud_server_integration.h"
#include "models/cloud_server/like_record.h"

#include <QString>
#include <optional>

namespace orvo {

// The deployment package one hosted server runs. Lenient: a missing or null key gives its
// default ("" texts, nest 0, no details, no egg or integration id, an empty vote).
struct IntegrationPackage {
    QString packageType; // "egg" or "integration"
    std::optional<CloudServerIntegration> cloudServerIntegration;
    std::optional<qint64> eggId;
    QString image; // the package card's background
    qint64 nestId = 0;
    std::optional<QString> integrationId;
    LikeRecord myLikeRecord;

    static IntegrationPackage fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
