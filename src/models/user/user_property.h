#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The signed-in user's wallet summary.
struct UserProperty {
    QString balance = QStringLiteral("0");
    QString rebate = QStringLiteral("0");
    QString phone;

    // `balance` as a decimal number; 0 when it does not parse.
    double balanceValue() const;
    // "138****0000" for an 11-character phone; any other length unchanged.
    QString maskedPhone() const;

    // Any JSON value is taken in its text form (a number becomes its decimal text).
    static UserProperty fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
