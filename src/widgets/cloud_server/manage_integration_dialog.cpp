#include "widgets/cloud_server/manage_integration_dialog.h"

#include "api/cloud_server/cloud_server_integration_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "models/cloud_server/cloud_server_colors.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/dialog_cross_button.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/table/data_table_widget.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace t = integration_dialog_texts;
namespace c = cloud_server_colors;

namespace {

class BoxIcon : public QWidget {
public:
    explicit BoxIcon(QWidget* parent) : QWidget(parent), m_icon(cloudServerIcon(QStringLiteral("box"))) {
        setFixedSize(64, 64);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::secondaryTextColor());
    }

private:
    TintedIcon m_icon;
};

QWidget* emptyView() {
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    column->addWidget(new BoxIcon(view), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    const auto secondary = [] { return ThemeHelper::secondaryTextColor(); };
    column->addWidget(new ThemedLabel(t::kNoPackages, secondary, 16, view), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(new ThemedLabel(t::kUploadFirst, secondary, 14, view), 0, Qt::AlignHCenter);
    column->addStretch(1);
    return view;
}

QCoro::Task<> nothingToDo() {
    co_return;
}

} // namespace

ManageIntegrationDialog::ManageIntegrationDialog(QWidget* parent)
    : DialogCard(12, parent),
      m_api(std::make_unique<CloudServerIntegrationApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("ManageIntegrationDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 8, 14, 8);
    header->addWidget(new ThemedLabel(
        t::kManageTitle, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold));
    header->addStretch(1);
    auto* close = new DialogCrossButton(this);
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    header->addWidget(close);
    column->addLayout(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 0, 16, 16);
    m_table = new DataTableWidget(this);
    m_table->setEmptyWidget(emptyView());
    m_table->setColumns(columns());
    connect(m_table, &DataTableWidget::pageChanged, this, &ManageIntegrationDialog::onPageChanged);
    body->addWidget(m_table, 1);
    column->addLayout(body, 1);

    fireAndForget(loadIntegrations(), t::kManageTitle);
}

ManageIntegrationDialog::~ManageIntegrationDialog() = default;

QStringList ManageIntegrationDialog::columns() const {
    return {t::kColumnName,  t::kColumnIntroduction, t::kColumnVersion, t::kColumnCore,   t::kColumnVerdict,
            t::kColumnLikes, t::kColumnDislikes,     t::kColumnTime,    t::kColumnActions};
}

QString ManageIntegrationDialog::testStatusText(const QString& isTest) {
    const QString verdict = isTest.toLower();
    if (verdict == QLatin1String("true"))
        return t::kPassed;
    if (verdict == QLatin1String("false"))
        return t::kFailed;
    if (verdict == QLatin1String("none"))
        return t::kUntested;
    return t::kUnknown;
}

QColor ManageIntegrationDialog::testStatusColor(const QString& isTest) {
    const QString verdict = isTest.toLower();
    if (verdict == QLatin1String("true"))
        return c::color(c::kVerdictPassedGreen);
    if (verdict == QLatin1String("false"))
        return c::color(c::kStoppedRed);
    if (verdict == QLatin1String("none"))
        return c::color(c::kInstallingOrange);
    return c::color(c::kUnknownGrey);
}

QString ManageIntegrationDialog::confirmDeleteText(const QString& name) {
    return t::kConfirmDeleteBefore + name + t::kConfirmDeleteAfter;
}

QList<TableRow> ManageIntegrationDialog::rows() const {
    QList<TableRow> rows;
    rows.reserve(m_packages.size());
    for (const Integration& package : m_packages) {
        TableCell introduction = TableCell::plain(package.introduction);
        introduction.pixelSize = 12;
        introduction.maxLines = 2;
        introduction.maxWidth = 200;
        TableCell verdict = TableCell::plain(testStatusText(package.isTest));
        verdict.chipColor = testStatusColor(package.isTest);
        TableCell remove;
        remove.icon = serverManageIcon(QStringLiteral("delete"));
        remove.iconColor = c::color(c::kStoppedRed);
        remove.tooltip = t::kDeletePackage;
        remove.onClick =
            [self = QPointer<ManageIntegrationDialog>(const_cast<ManageIntegrationDialog*>(this)), package] {
                if (self)
                    self->deletePackage(package);
            };
        rows << TableRow{TableCell::plain(package.integrationName),
                         introduction,
                         TableCell::plain(package.gameVersion),
                         TableCell::plain(package.core),
                         verdict,
                         TableCell::plain(QString::number(package.like)),
                         TableCell::plain(QString::number(package.step)),
                         TableCell::plain(DateFormatter::formatYMD_HMS(package.createTime)),
                         remove};
    }
    return rows;
}

void ManageIntegrationDialog::showPage() {
    m_table->setRows(rows());
    m_table->setPages(m_currentPage, m_totalPages);
    m_table->setLoading(m_loading);
}

QCoro::Task<> ManageIntegrationDialog::loadIntegrations(bool stepBackWhenEmpty) {
    // The page asked for last wins: an answer for an earlier request is dropped.
    const Guard<ManageIntegrationDialog> guard(this, m_loads);
    m_loading = true;
    m_table->setLoading(true);
    PaginationResult<Integration> result;
    try {
        QCoro::Task<PaginationResult<Integration>> page =
            m_api->getIntegration(m_currentPage, kPageSize, QString(), true);
        result = co_await std::move(page);
    } catch (const SessionEnded&) {
        co_return;
    } catch (const std::exception& e) {
        diag(t::kManageTitle + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!guard)
        co_return;
    if (result.list.isEmpty() && m_currentPage > 1 && stepBackWhenEmpty) {
        m_currentPage = int(qMax<qint64>(1, qMin<qint64>(m_currentPage - 1, result.totalPages)));
        QCoro::Task<> before = loadIntegrations(false);
        co_await std::move(before);
        co_return;
    }
    m_packages = std::move(result.list);
    m_totalPages = int(result.totalPages);
    m_loading = false;
    showPage();
}

void ManageIntegrationDialog::onPageChanged(int page) {
    m_currentPage = page;
    fireAndForget(loadIntegrations(), t::kManageTitle);
}

void ManageIntegrationDialog::deletePackage(const Integration& package) {
    ConfirmDialogOptions options;
    options.icon = cloudServerIcon(QStringLiteral("warning"));
    options.iconColor = c::color(c::kInstallingOrange);
    options.onConfirm = [self = QPointer<ManageIntegrationDialog>(this), id = package.id]() {
        return self ? self->deleteAndReload(id) : nothingToDo();
    };
    showConfirmDialog(this, t::kConfirmDelete, confirmDeleteText(package.integrationName),
                      std::move(options));
}

QCoro::Task<> ManageIntegrationDialog::deleteAndReload(QString id) {
    const Guard<ManageIntegrationDialog> guard(this);
    // A failure keeps the confirmation open; the API client has told it.
    QCoro::Task<> deleted = m_api->deletePackage(id);
    co_await std::move(deleted);
    if (!guard)
        co_return;
    QCoro::Task<> reload = loadIntegrations();
    co_await std::move(reload);
}

QRect ManageIntegrationDialog::placeIn(const QRect& area, const QSize&) {
    const QSize box(qRound(area.width() * 0.9), qRound(area.height() * 0.8));
    return QRect(area.left() + (area.width() - box.width()) / 2,
                 area.top() + (area.height() - box.height()) / 2, box.width(), box.height());
}

QCoro::Task<> ManageIntegrationDialog::show(QWidget* context) {
    OverlayHost* host = DialogCard::hostFor(context, t::kManageTitle);
    if (!host)
        co_return;
    ModalOptions options;
    options.barrierDismissible = true;
    options.placeCard = &ManageIntegrationDialog::placeIn;
    QCoro::Task<QVariant> shown = host->showModal(new ManageIntegrationDialog, std::move(options));
    co_await std::move(shown);
}

} // namespace orvo
