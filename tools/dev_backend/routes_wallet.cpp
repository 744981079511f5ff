// The pay helper: GET "/dev/pay/<kind>/<orderNo>" pays an order the way scanning its QR code
// would. The kind's handler (DevBackend::addPayKind) marks the order paid; the helper then keeps
// its "ok" consumption record and pushes "pay_notice" with the order number to the order's user.
#include "dev_backend.h"
#include "dev_routes.h"

#include <QDateTime>
#include <QHash>
#include <cstdio>
#include <memory>

namespace orvo::dev {

namespace {

struct WalletState {
    QHash<QString, QList<Json>> consumeRecords; // by user, newest last
};

QByteArray page(const QString& title, const QString& text) {
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;text-align:center;margin-top:80px\">"
                          "<h2>%1</h2><p>%2</p></body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped())
        .toUtf8();
}

} // namespace

void registerWalletRoutes(DevBackend& backend) {
    auto state = std::make_shared<WalletState>();
    DevBackend* b = &backend;
    backend.control("GET", "/dev/pay/:kind/:orderNo", [b, state](const DevRequest& r) {
        const QString kind = r.params.value("kind");
        const QString orderNo = r.params.value("orderNo");
        const DevBackend::DevPayKind* pay = b->payKind(kind);
        if (!pay)
            return raw(404, "text/html; charset=utf-8", page(QStringLiteral("没有这种订单"), kind));
        const std::optional<DevBackend::DevPaidOrder> paid = (*pay)(orderNo);
        if (!paid)
            return raw(404, "text/html; charset=utf-8", page(QStringLiteral("订单不存在或已支付"), orderNo));
        state->consumeRecords[paid->userId].append(
            Json{{"orderNo", orderNo},
                 {"type", kind},
                 {"title", paid->title},
                 {"amount", paid->amount},
                 {"state", "ok"},
                 {"createTime", QDateTime::currentDateTime().toString(Qt::ISODate)}});
        b->push(paid->userId, QStringLiteral("pay_notice"), Json{{"state", "ok"}, {"orderNo", orderNo}});
        std::printf("orvo-dev-backend: %s order %s paid (%s), pay_notice pushed to user %s\n",
                    kind.toUtf8().constData(), orderNo.toUtf8().constData(),
                    paid->amount.toUtf8().constData(), paid->userId.toUtf8().constData());
        std::fflush(stdout);
        return raw(
            200, "text/html; charset=utf-8",
            page(QStringLiteral("支付成功"), QStringLiteral("%1 %2 元").arg(paid->title, paid->amount)));
    });
}

} // namespace orvo::dev
