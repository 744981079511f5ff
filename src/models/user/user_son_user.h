#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A user who registered with the signed-in user's invite code.
struct UserSonUser {
    QString id;
    QString nickname;
    QString nicknameCode;
    QString headPortrait;
    QString createTime;
    double totalRebate = 0.0; // rebate earned from this user

    static UserSonUser fromJson(const Json& j);
    Json toJson() const;

    // The amount reader the rebate records share: a number, or a text that parses as a decimal
    // number; anything else (absent, null, true, …) gives 0.
    static double toDouble(const Json& value);
};

} // namespace orvo
