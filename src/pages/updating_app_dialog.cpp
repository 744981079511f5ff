#include "pages/updating_app_dialog.h"

#include "pages/updating_app_texts.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/flow_dialog_button.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kContentWidth = 360;

QFont fontOf(int pixelSize, int weight) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

ModalOptions dismissibleOptions() {
    ModalOptions options;
    options.barrierDismissible = true;
    options.dismissResult = false;
    return options;
}

} // namespace

UpdatingAppDialog::UpdatingAppDialog(const QString& title, const QString& content, bool showCancel,
                                     QWidget* parent)
    : FlowDialogCard(kContentWidth, parent) {
    setObjectName(QStringLiteral("UpdatingAppDialog"));
    m_title = new QLabel(title, this);
    m_title->setFont(fontOf(16, QFont::Bold));
    m_content = new QLabel(content, this);
    m_content->setFont(fontOf(14, QFont::Normal));
    m_content->setWordWrap(true);
    // Error texts come from outside: shown as they are, never as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_content->setTextFormat(Qt::PlainText);
    m_content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::WindowText, ThemeHelper::textColor());
    m_title->setPalette(palette);
    m_content->setPalette(palette);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    if (showCancel) {
        m_cancel = new FlowDialogButton(updating_texts::kCancel, false, this);
        buttons->addWidget(m_cancel);
        connect(m_cancel, &QAbstractButton::clicked, this,
                [this] { OverlayHost::closeEnclosingModal(this, false); });
    }
    m_confirm = new FlowDialogButton(updating_texts::kConfirm, true, this);
    buttons->addWidget(m_confirm);
    connect(m_confirm, &QAbstractButton::clicked, this,
            [this] { OverlayHost::closeEnclosingModal(this, true); });

    body()->addWidget(m_title);
    body()->addWidget(m_content);
    body()->addSpacing(8);
    body()->addLayout(buttons);
}

QString UpdatingAppDialog::title() const {
    return m_title->text();
}

QString UpdatingAppDialog::content() const {
    return m_content->text();
}

QCoro::Task<bool> UpdatingAppDialog::ask(OverlayHost* host, QString title, QString content, bool showCancel) {
    if (!host)
        co_return false;
    const ModalOptions options = dismissibleOptions();
    auto* card = new UpdatingAppDialog(title, content, showCancel);
    const QVariant answer = co_await host->showModal(card, options);
    co_return answer.toBool();
}

} // namespace orvo
