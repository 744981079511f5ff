#include "pages/store/cdk_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/iso_time.h"
#include "foundation/navigator.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "pages/store/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/table/common_table.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = cdk_texts;

namespace {

constexpr int kListHeight = 310;
constexpr int kCodeColumn = 0;

// The redeem box: card colour, a 1.2 px border in the divider colour, corners of 8.
class RedeemBox : public QWidget {
public:
    explicit RedeemBox(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1.2));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 8, 8);
    }
};

TableCell header(const QString& text, int flex) {
    TableCell c = TableCell::heading(text, flex);
    c.color = ThemeHelper::secondaryTextColor();
    return c;
}

TableRow rowOf(const SysCdkRecord& r) {
    return {TableCell::plain(r.code, 3), TableCell::plain(CDKPage::itemText(r.item), 1),
            TableCell::plain(
                r.packageTitle + QStringLiteral(" - ") + QString::number(r.itemNum) + r.packageUnit, 1),
            TableCell::plain(CDKPage::timeText(r.updateTime), 2)};
}

} // namespace

QString CDKPage::itemText(const QString& item) {
    return item == QLatin1String("cloud_server") ? t::kCloudServer : item;
}

QString CDKPage::timeText(const std::optional<QString>& updateTime) {
    if (!updateTime)
        return t::kPlaceholder;
    if (!tryParseIsoDateTime(*updateTime))
        return *updateTime;
    return DateFormatter::formatYMD_HMS(*updateTime);
}

CDKPage::CDKPage(QWidget* parent) : CDKPage(ApiService::instance(), &ServerList::refreshServerList, parent) {}

CDKPage::CDKPage(ApiService& api, RefreshServers refreshServers, QWidget* parent)
    : QWidget(parent), m_api(api), m_refreshServers(std::move(refreshServers)) {
    setObjectName(QStringLiteral("CDKPage"));
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.name = t::kLoadFailed;
    m_loader = new PagedLoader<SysCdkRecord>(
        [this](qint64 page, qint64 size) {
            PaginationParams paging;
            paging.currentPage = page;
            paging.pageSize = size;
            return m_api.getCdkPage(paging);
        },
        options, PagedLoader<SysCdkRecord>::byIsNested(), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* box = new RedeemBox(this);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(20, 20, 20, 20);
    boxColumn->setSpacing(12);
    boxColumn->addWidget(new ThemedLabel(t::kPrompt, &ThemeHelper::textColor, 16, box));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_input = new AppTextField(box);
    m_input->setHintText(t::kCodeHint);
    m_input->setFixedHeight(44);
    row->addWidget(m_input, 1);
    m_redeem = new AppButton(t::kRedeem, box);
    m_redeem->setButtonSize(80, 44);
    m_redeem->setLoadingText(QString());
    m_redeem->setOnPressed([this] { handleExchange(); });
    row->addWidget(m_redeem);
    boxColumn->addLayout(row);
    column->addWidget(box);

    column->addSpacing(24);
    column->addWidget(new ThemedLabel(t::kRecords, &ThemeHelper::textColor, 18, this, QFont::Bold));
    column->addSpacing(12);
    m_table = new CommonTable(this);
    m_table->setHeaders(
        {header(t::kCode, 3), header(t::kItem, 1), header(t::kDetails, 1), header(t::kTime, 2)});
    m_table->setListHeight(kListHeight);
    m_table->setSelectableColumn(kCodeColumn);
    column->addWidget(m_table);
    column->addStretch(1);

    connect(m_table, &CommonTable::loadMore, m_loader, &PagedLoaderBase::loadMore);
    connect(m_loader, &PagedLoaderBase::changed, this, &CDKPage::refreshTable);
    m_loader->refresh();
    refreshTable();
}

CDKPage::~CDKPage() = default;

void CDKPage::handleExchange() {
    const QString code = m_input->text().trimmed();
    if (code.isEmpty() || m_exchanging)
        return;
    setExchanging(true);
    fireAndForget(exchange(QPointer<CDKPage>(this), code), t::kRedeemFailed);
}

QCoro::Task<> CDKPage::exchange(QPointer<CDKPage> page, QString code) {
    bool redeemed = false;
    try {
        QCoro::Task<> call = page->m_api.useCdk(code);
        co_await std::move(call);
        redeemed = true;
    } catch (const SessionEnded&) {
        throw;
    } catch (...) {
        // The API client's toast carries the backend's reason; the code stays in the input.
        diag(t::kRedeemFailed + QStringLiteral(": ") + exceptionText(std::current_exception()));
    }
    if (!page)
        co_return;
    page->setExchanging(false);
    if (redeemed)
        page->askGoToServers();
}

void CDKPage::askGoToServers() {
    ConfirmDialogOptions options;
    QPointer<CDKPage> self(this);
    options.onConfirm = [self] {
        if (self)
            self->goToServers();
    };
    showConfirmDialog(this, t::kSuccessTitle, t::kSuccessMessage, std::move(options));
}

void CDKPage::goToServers() {
    // The store is found through the window, which outlives this page and its dialog.
    fireAndForget(m_refreshServers(window()), t::kRefreshFailed);
    if (auto* navigator = AppContext::current().find<Navigator>())
        navigator->go(QStringLiteral("/cloud-server"));
    // The confirmation is on top; the redeem dialog is closed by its own card.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* card = qobject_cast<DialogCard*>(w)) {
            if (OverlayHost* host = OverlayHost::of(card))
                host->closeModal(card);
            break;
        }
    }
}

void CDKPage::setExchanging(bool exchanging) {
    m_exchanging = exchanging;
    m_redeem->setLoading(exchanging);
}

void CDKPage::refreshTable() {
    QList<TableRow> rows;
    rows.reserve(records().size());
    for (const SysCdkRecord& r : records())
        rows.append(rowOf(r));
    const bool empty = rows.isEmpty();
    m_table->setRows(std::move(rows));
    m_table->setEmptyText(m_loader->isFirstLoading() && empty ? t::kLoading : t::kNoData);
    m_table->setLoadingMore(!empty && (m_loader->isFirstLoading() || m_loader->isLoadingMore()));
}

} // namespace orvo
