#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// A badge the user owns; `isEquip` 1 means it is worn.
struct UserBadge {
    QString id;
    QString badgeId;
    int isEquip = 0;
    QDateTime createTime;
    QString title;
    QString link; // the badge picture's address
    std::optional<QString> introduction;

    bool isWorn() const { return isEquip == 1; }

    static UserBadge fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
