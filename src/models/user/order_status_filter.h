#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The filter of the consumption records, in the order of its buttons.
enum class OrderStatusFilter { all, wait, ok, expire, refund, refundOk };

// Every filter in button order.
QList<OrderStatusFilter> orderStatusFilters();
// The "state" the filter sends: the member's name, "refund_ok" for refundOk; none for `all`.
std::optional<QString> orderStatusValue(OrderStatusFilter filter);

} // namespace orvo
