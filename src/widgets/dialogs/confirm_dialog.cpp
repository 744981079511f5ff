#include "widgets/dialogs/confirm_dialog.h"

#include "foundation/async.h"
#include "foundation/diag.h"
#include "theme/theme_helper.h"
#include "utils/translations.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = dialog_texts;

namespace {

constexpr int kContentWidth = 400;

ModalOptions layerOptions(bool barrierDismissible) {
    ModalOptions options;
    options.barrierDismissible = barrierDismissible;
    options.dismissResult = false;
    return options;
}

} // namespace

ConfirmDialog::ConfirmDialog(const QString& title, const QString& content, ConfirmDialogOptions options,
                             QWidget* parent)
    : DialogCard(12, parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("ConfirmDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    if (!m_options.icon.isNull()) {
        const std::optional<QColor> iconColor = m_options.iconColor;
        titleRow->addWidget(new DialogIcon(
            m_options.icon, 24, [iconColor] { return iconColor.value_or(ThemeHelper::primaryColor()); },
            this));
    }
    auto* heading = new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold);
    heading->setObjectName(QStringLiteral("title"));
    heading->setWordWrap(true);
    titleRow->addWidget(heading, 1);
    layout->addLayout(titleRow);

    auto* body = new ThemedLabel(
        content, [] { return ThemeHelper::textColor(); }, 14, this);
    body->setObjectName(QStringLiteral("content"));
    body->setWordWrap(true);
    body->setFixedWidth(kContentWidth);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(body);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    if (m_options.showCancel) {
        m_cancel = new DialogButton(DialogButton::Kind::Text, Translations::t(t::kCancel), this);
        m_cancel->setObjectName(QStringLiteral("cancelButton"));
        connect(m_cancel, &QPushButton::clicked, this, &ConfirmDialog::cancel);
        buttons->addWidget(m_cancel);
    }
    m_confirm = new DialogButton(DialogButton::Kind::Filled, Translations::t(t::kConfirm), this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    connect(m_confirm, &QPushButton::clicked, this, &ConfirmDialog::confirm);
    buttons->addWidget(m_confirm);
    layout->addLayout(buttons);
}

ConfirmDialog* ConfirmDialog::open(QWidget* context, const QString& title, const QString& content,
                                   ConfirmDialogOptions options) {
    OverlayHost* host = hostFor(context, title);
    if (!host)
        return nullptr;
    const bool dismissible = options.barrierDismissible;
    auto* dialog = new ConfirmDialog(title, content, std::move(options));
    host->openModal(dialog, layerOptions(dismissible));
    return dialog;
}

QCoro::Task<bool> ConfirmDialog::show(QWidget* context, QString title, QString content,
                                      ConfirmDialogOptions options) {
    ConfirmDialog* dialog = open(context, title, content, std::move(options));
    if (!dialog)
        co_return false;
    // The layer may be gone when the await resumes; only its result is read.
    const QVariant result = co_await dialog->layer()->result();
    co_return result.toBool();
}

void ConfirmDialog::confirm() {
    if (m_processing || !isOpen())
        return;
    fireAndForget(handleConfirm(), t::kConfirmActionFailed);
}

QCoro::Task<> ConfirmDialog::handleConfirm() {
    setProcessing(true);
    QPointer<ConfirmDialog> self(this);
    const DialogAction action = m_options.onConfirm; // stays alive while it runs
    if (action) {
        try {
            co_await action();
        } catch (...) {
            // API failures have shown their toast already; the dialog stays for another try.
            diag(t::kConfirmActionFailed + exceptionText(std::current_exception()));
            if (self && self->isOpen())
                self->setProcessing(false);
            co_return;
        }
    }
    // Processing stays set: the dialog is on its way out.
    if (self)
        self->closeWith(true);
}

void ConfirmDialog::cancel() {
    if (m_processing || !isOpen())
        return;
    const std::function<void()> onCancel = m_options.onCancel;
    closeWith(false);
    if (onCancel)
        onCancel();
}

void ConfirmDialog::setProcessing(bool processing) {
    m_processing = processing;
    m_confirm->setEnabled(!processing);
    m_confirm->setBusy(processing, Translations::t(t::kProcessing));
    if (m_cancel)
        m_cancel->setEnabled(!processing);
}

void showConfirmDialog(QWidget* context, const QString& title, const QString& content,
                       ConfirmDialogOptions options) {
    ConfirmDialog::open(context, title, content, std::move(options));
}

} // namespace orvo
