#include "widgets/cloud_server/manage_integration_dialog.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/dialog_cross_button.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/table/data_table_widget.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace t = integration_dialog_texts;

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

} // namespace

ManageIntegrationDialog::ManageIntegrationDialog(QWidget* parent) : DialogCard(12, parent) {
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
    body->addWidget(m_table, 1);
    column->addLayout(body, 1);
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
