#include "widgets/settings/logoff_confirm_dialog.h"

#include "foundation/async.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/settings_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

const QString kTitle = QStringLiteral("注销账号");
const QString kWarning = QStringLiteral("确定注销后立即生效！确定注销？");
const QString kPrompt = QStringLiteral("请输入此账号密码");
const QString kHint = QStringLiteral("验证您的密码");
const QString kCancel = QStringLiteral("取消");
const QString kConfirm = QStringLiteral("确定");
const QString kWait = QStringLiteral("请稍等...");

} // namespace

LogoffConfirmDialog::LogoffConfirmDialog(std::function<void()> onCancel, Confirm onConfirm,
                                         std::shared_ptr<QString> password, QWidget* parent)
    : QWidget(parent), m_onCancel(std::move(onCancel)), m_onConfirm(std::move(onConfirm)),
      m_password(std::move(password)) {
    setFixedWidth(420);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* surface = new RoundedSurface(12, &ThemeHelper::cardColor, this);
    outer->addWidget(surface);
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(settingsText(kTitle, 18, false, surface, true));
    auto* warning = new QLabel(kWarning, surface);
    warning->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeHelper::errorColor().name()));
    column->addWidget(warning);
    column->addWidget(settingsText(kPrompt, 14, false, surface));
    m_field = new AppTextField(surface);
    m_field->setHintText(kHint);
    m_field->lineEdit()->setEchoMode(QLineEdit::Password);
    m_field->setText(*m_password);
    connect(m_field->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { *m_password = text; });
    column->addWidget(m_field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new AppButton(kCancel, surface);
    m_cancel->setButtonSize(80, 40);
    m_cancel->setOnPressed([this] { cancel(); });
    buttons->addWidget(m_cancel);
    m_confirm = new AppButton(kConfirm, surface);
    m_confirm->setButtonSize(80, 40);
    m_confirm->setBackgroundColor(ThemeHelper::errorColor());
    m_confirm->setTextColor(QColor(Qt::white));
    m_confirm->setLoadingText(kWait);
    m_confirm->setOnPressed([this] { confirm(); });
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    // The password field takes the focus after the first frame.
    QTimer::singleShot(0, m_field, [field = m_field] { field->lineEdit()->setFocus(); });
}

void LogoffConfirmDialog::cancel() {
    if (m_loading)
        return;
    if (m_onCancel)
        m_onCancel();
}

void LogoffConfirmDialog::confirm() {
    if (m_loading)
        return;
    fireAndForget(runConfirm(), QStringLiteral("注销账号"));
}

void LogoffConfirmDialog::setLoading(bool loading) {
    m_loading = loading;
    m_confirm->setLoading(loading);
    m_cancel->setEnabled(!loading);
}

QCoro::Task<> LogoffConfirmDialog::runConfirm() {
    QPointer<LogoffConfirmDialog> self = this;
    setLoading(true);
    const QString password = m_field->text(); // sent as typed; the page trims it
    try {
        if (m_onConfirm)
            co_await m_onConfirm(password);
    } catch (...) {
        // A refusal has been shown by the API client; the dialog stays for another try.
    }
    if (self)
        setLoading(false);
}

LogoffConfirmDialog* showLogoffConfirmDialog(QWidget* context, std::function<void()> onCancel,
                                             LogoffConfirmDialog::Confirm onConfirm,
                                             std::shared_ptr<QString> password) {
    OverlayHost* host = context ? OverlayHost::of(context) : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new LogoffConfirmDialog(std::move(onCancel), std::move(onConfirm), std::move(password));
    host->openModal(dialog);
    return dialog;
}

} // namespace orvo
