#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>

namespace orvo {

// One order of the signed-in user as the consumption records list it. Every key is required and
// a text, "createTime" a valid date-time text: a record that misses one fails its whole page.
struct UserOrder {
    QString id;
    QString orderNo;
    QString amount;  // a decimal text
    QString payType; // "Alipay", "WeChat", "balance", "cdk", or another as received
    QString useType;
    QString subject;
    QString state; // "wait", "ok", "expire", "refund", "refund_ok", or another as received
    QDateTime createTime;

    static UserOrder fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
