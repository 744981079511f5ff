#include "pages/store/consume_record_page.h"

#include "pages/store/status_button.h"
#include "pages/store/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/string_formatter.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/table/common_table.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = consume_record_texts;

namespace {

constexpr int kListHeight = 450;
constexpr int kOrderNoColumn = 0;
constexpr int kColumnGap = 24; // the table's padding and scroll bar, and a gap before the amount

TableCell header(const QString& text, int flex) {
    TableCell c = TableCell::heading(text, flex);
    c.color = ThemeHelper::secondaryTextColor();
    return c;
}

QList<TableCell> headers() {
    return {header(t::kOrderNo, 2), header(t::kSubject, 2), header(t::kAmount, 1),
            header(t::kPayType, 1), header(t::kState, 1),   header(t::kTime, 2)};
}

// `subjectWidth`: the room the subject's ellipsis ends before, so it never runs into the amount.
TableRow rowOf(const UserOrder& order, int subjectWidth) {
    TableCell subject = TableCell::plain(order.subject, 2);
    subject.tooltip = order.subject;
    subject.maxWidth = subjectWidth;
    return {
        TableCell::plain(order.orderNo, 2),
        subject,
        TableCell::plain(StringFormatter::formatAmount(order.amount), 1),
        TableCell::plain(ConsumeRecordPage::payTypeText(order.payType), 1),
        TableCell::plain(ConsumeRecordPage::stateText(order.state), 1),
        TableCell::plain(order.createTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), 2)};
}

} // namespace

QString ConsumeRecordPage::payTypeText(const QString& payType) {
    if (payType == QLatin1String("Alipay"))
        return t::kAlipay;
    if (payType == QLatin1String("WeChat"))
        return t::kWechat;
    if (payType == QLatin1String("balance"))
        return t::kBalance;
    if (payType == QLatin1String("cdk"))
        return t::kCdk;
    return payType;
}

QString ConsumeRecordPage::filterText(OrderStatusFilter filter) {
    switch (filter) {
    case OrderStatusFilter::all:
        return t::kAll;
    case OrderStatusFilter::wait:
        return t::kWait;
    case OrderStatusFilter::ok:
        return t::kOk;
    case OrderStatusFilter::expire:
        return t::kExpire;
    case OrderStatusFilter::refund:
        return t::kRefund;
    case OrderStatusFilter::refundOk:
        return t::kRefundOk;
    }
    return {};
}

QString ConsumeRecordPage::stateText(const QString& state) {
    for (OrderStatusFilter filter : orderStatusFilters())
        if (orderStatusValue(filter) == state)
            return filterText(filter);
    return state;
}

ConsumeRecordPage::ConsumeRecordPage(QWidget* parent) : ConsumeRecordPage(ApiService::instance(), parent) {}

ConsumeRecordPage::ConsumeRecordPage(ApiService& api, QWidget* parent) : QWidget(parent), m_api(api) {
    setObjectName(QStringLiteral("ConsumeRecordPage"));
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.name = t::kLoadFailed;
    // Read when each request starts, so a page asks with the filter it was loaded for.
    m_loader = new PagedLoader<UserOrder>(
        [this](qint64 page, qint64 size) {
            PaginationParams paging;
            paging.currentPage = page;
            paging.pageSize = size;
            return m_api.getUserOrderPage(paging, orderStatusValue(m_filter));
        },
        options, PagedLoader<UserOrder>::byIsNested(), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* filters = new QHBoxLayout;
    filters->setSpacing(4);
    filters->addWidget(new ThemedLabel(t::kStatusLabel, &ThemeHelper::textColor, 15, this));
    for (OrderStatusFilter filter : orderStatusFilters()) {
        auto* button = new StatusButton(filterText(filter), this);
        button->setSelected(filter == m_filter);
        connect(button, &QAbstractButton::clicked, this, [this, filter] { onStatusChanged(filter); });
        m_buttons.insert(filter, button);
        filters->addWidget(button);
    }
    filters->addStretch(1);
    column->addLayout(filters);

    m_table = new CommonTable(this);
    m_table->setHeaders(headers());
    m_table->setListHeight(kListHeight);
    m_table->setSelectableColumn(kOrderNoColumn);
    column->addWidget(m_table);
    column->addStretch(1);

    connect(m_table, &CommonTable::loadMore, m_loader, &PagedLoaderBase::loadMore);
    connect(m_loader, &PagedLoaderBase::changed, this, &ConsumeRecordPage::refreshTable);
    m_loader->refresh();
    refreshTable();
}

ConsumeRecordPage::~ConsumeRecordPage() = default;

void ConsumeRecordPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refreshTable();
}

void ConsumeRecordPage::onStatusChanged(OrderStatusFilter filter) {
    m_filter = filter;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setSelected(it.key() == filter);
    m_loader->editItems([](QList<UserOrder>& items) { items.clear(); });
    m_loader->reload();
}

void ConsumeRecordPage::refreshTable() {
    QList<TableRow> rows;
    rows.reserve(orders().size());
    const int subjectWidth = std::max(0, m_table->width() * 2 / 9 - kColumnGap);
    for (const UserOrder& order : orders())
        rows.append(rowOf(order, subjectWidth));
    const bool empty = rows.isEmpty();
    m_table->setRows(std::move(rows));
    m_table->setEmptyText(m_loader->isFirstLoading() && empty ? t::kLoading : t::kNoData);
    m_table->setLoadingMore(!empty && (m_loader->isFirstLoading() || m_loader->isLoadingMore()));
}

} // namespace orvo
