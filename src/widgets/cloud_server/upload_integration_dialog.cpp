#include "widgets/cloud_server/upload_integration_dialog.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/dialog_cross_button.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/overlay_host.h"

#include <QBoxLayout>

namespace orvo {

namespace t = integration_dialog_texts;

UploadIntegrationDialog::UploadIntegrationDialog(QWidget* parent) : DialogCard(12, parent) {
    setObjectName(QStringLiteral("UploadIntegrationDialog"));
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 14, 14, 24);
    auto* header = new QHBoxLayout;
    header->addWidget(new ThemedLabel(
        t::kUploadTitle, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold));
    header->addStretch(1);
    auto* close = new DialogCrossButton(this);
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    header->addWidget(close);
    column->addLayout(header);
}

QCoro::Task<> UploadIntegrationDialog::show(QWidget* context) {
    OverlayHost* host = DialogCard::hostFor(context, t::kUploadTitle);
    if (!host)
        co_return;
    ModalOptions options;
    options.barrierDismissible = false;
    QCoro::Task<QVariant> shown = host->showModal(new UploadIntegrationDialog, std::move(options));
    co_await std::move(shown);
}

} // namespace orvo
