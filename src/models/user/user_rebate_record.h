#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One rebate credited to the signed-in user.
struct UserRebateRecord {
    QString userId;
    QString nickname;
    QString headPortrait;
    QString nicknameCode;
    double inviteRatio = 0.0; // a fraction: 0.05 is 5 %
    double rebateAmount = 0.0;
    QString useType; // "balance", "server", "server_up", "server_renew", …
    QString createTime;

    static UserRebateRecord fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
