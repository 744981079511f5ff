#pragma once

#include "api/user/user_order_api.h"
#include "models/user/order_status_filter.h"
#include "models/user/user_order.h"
#include "utils/paged_loader.h"

#include <QMap>
#include <QWidget>

namespace orvo {

class ApiService;
class CommonTable;
class StatusButton;

// "消费记录": the signed-in user's orders as the backend orders them, filtered by state (opens
// on "已支付"), 20 a page, the next page when the table is scrolled to its end. Read-only; the
// order number can be selected and copied.
class ConsumeRecordPage : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kPageSize = 20;

    explicit ConsumeRecordPage(QWidget* parent = nullptr);
    explicit ConsumeRecordPage(ApiService& api, QWidget* parent = nullptr);
    ~ConsumeRecordPage() override;

    OrderStatusFilter filter() const { return m_filter; }
    const QList<UserOrder>& orders() const { return m_loader->items(); }
    PagedLoader<UserOrder>& loader() const { return *m_loader; }
    CommonTable* table() const { return m_table; }
    StatusButton* statusButton(OrderStatusFilter filter) const { return m_buttons.value(filter); }

    // A filter button was pressed (also the one already selected): the list empties and page 1
    // of that filter loads; answers for an earlier filter are dropped.
    void onStatusChanged(OrderStatusFilter filter);

    // The texts the table shows for a pay type and an order state; others as received.
    static QString payTypeText(const QString& payType);
    static QString stateText(const QString& state);
    static QString filterText(OrderStatusFilter filter);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshTable();

    UserOrderApi m_api;
    OrderStatusFilter m_filter = OrderStatusFilter::ok;
    PagedLoader<UserOrder>* m_loader;
    CommonTable* m_table;
    QMap<OrderStatusFilter, StatusButton*> m_buttons;
};

} // namespace orvo
