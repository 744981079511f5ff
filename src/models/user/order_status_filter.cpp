#include "models/user/order_status_filter.h"

namespace orvo {

QList<OrderStatusFilter> orderStatusFilters() {
    return {OrderStatusFilter::all,    OrderStatusFilter::wait,   OrderStatusFilter::ok,
            OrderStatusFilter::expire, OrderStatusFilter::refund, OrderStatusFilter::refundOk};
}

std::optional<QString> orderStatusValue(OrderStatusFilter filter) {
    switch (filter) {
    case OrderStatusFilter::all:
        return std::nullopt;
    case OrderStatusFilter::wait:
        return QStringLiteral("wait");
    case OrderStatusFilter::ok:
        return QStringLiteral("ok");
    case OrderStatusFilter::expire:
        return QStringLiteral("expire");
    case OrderStatusFilter::refund:
        return QStringLiteral("refund");
    case OrderStatusFilter::refundOk:
        return QStringLiteral("refund_ok");
    }
    return std::nullopt;
}

} // namespace orvo
