#include "pages/settings/security_privacy/security_privacy_page.h"

#include "api/user/sms_api.h"
#include "api/user/user_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "pages/settings/security_privacy/texts.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/captcha/block_puzzle_captcha.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/logoff_confirm_dialog.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/toast_manager.h"
#include "widgets/user/account_icons.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace t = security_texts;

namespace {

AppTextField* field(const QString& hint, bool secret, QWidget* parent) {
    auto* f = new AppTextField(parent);
    f->setHintText(hint);
    f->setMaximumWidth(480);
    if (secret)
        f->lineEdit()->setEchoMode(QLineEdit::Password);
    return f;
}

// Closes every dialog layer (the settings overlay among them) and goes to the login page.
void leaveToLogin(QWidget* context) {
    if (OverlayHost* host = context ? OverlayHost::of(context) : OverlayHost::current())
        while (ModalLayer* top = host->topModal())
            if (!host->closeModal(top->card()))
                break;
    if (Navigator* navigator = AppContext::current().find<Navigator>())
        navigator->go(QStringLiteral("/login"));
}

// The deletion step with its own copies, so it never reads a closure that may be gone.
QCoro::Task<> logOffVia(QPointer<SecurityPrivacyPage> page, QString password);

// The code input's send operation; the page may be gone when the input asks.
QCoro::Task<bool> sendCodeFor(QPointer<SecurityPrivacyPage> page) {
    if (!page)
        co_return false;
    co_return co_await page->sendVerificationCode();
}

} // namespace

SecurityPrivacyPage::SecurityPrivacyPage(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(settingsTitle(t::kTitle, content));
    column->addWidget(settingsText(t::kChangePassword, 16, false, content, true));

    // The four fields and, centred under them, the button, in one column at most 480 px wide.
    auto* form = new QWidget(content);
    form->setMaximumWidth(480);
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    m_phone = field(t::kPhoneHint, false, form);
    m_phone->lineEdit()->setReadOnly(true);
    fields->addWidget(m_phone);
    m_code = new VerifyCodeInput(form);
    m_code->setButtonText(t::kGetCode);
    m_code->setButtonWidth(110);
    m_code->setPrefixIcon(
        QIcon(AccountIcons::pixmap(AccountIcon::Shield, 20, ThemeHelper::secondaryTextColor(), 2.0)));
    QPointer<SecurityPrivacyPage> self(this);
    m_code->setOnSendCode([self] { return sendCodeFor(self); });
    fields->addWidget(m_code);
    m_newPassword = field(t::kNewPasswordHint, true, form);
    fields->addWidget(m_newPassword);
    m_confirmPassword = field(t::kConfirmHint, true, form);
    fields->addWidget(m_confirmPassword);
    m_change = new AppButton(t::kConfirmChange, form);
    m_change->setButtonSize(200, 48);
    m_change->setLoadingText(t::kPleaseWait);
    m_change->setOnPressed([this] { updatePassword(); });
    fields->addWidget(m_change, 0, Qt::AlignHCenter);
    column->addWidget(form);

    column->addSpacing(12);
    column->addWidget(settingsDivider(content));
    column->addSpacing(12);
    column->addWidget(settingsText(t::kDeleteSection, 16, false, content, true));
    auto* danger = new QWidget(content);
    danger->setStyleSheet(QStringLiteral("QWidget#danger { border: 1px solid %1; border-radius: 8px; }")
                              .arg(ThemeHelper::errorColor().name()));
    danger->setObjectName(QStringLiteral("danger"));
    auto* dangerColumn = new QVBoxLayout(danger);
    dangerColumn->setContentsMargins(16, 16, 16, 16);
    auto* heading = new QLabel(QStringLiteral("⚠ ") + t::kDangerHeading, danger);
    heading->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 15px;")
                               .arg(ThemeHelper::errorColor().name()));
    dangerColumn->addWidget(heading);
    auto* text = new QLabel(t::kDangerText, danger);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeHelper::errorColor().name()));
    dangerColumn->addWidget(text);
    m_delete = new AppButton(t::kDeleteNow, danger);
    m_delete->setButtonSize(200, 48);
    m_delete->setBackgroundColor(ThemeHelper::errorColor());
    m_delete->setTextColor(QColor(Qt::white));
    m_delete->setOnPressed([this] { openLogoff(); });
    dangerColumn->addWidget(m_delete, 0, Qt::AlignRight);
    column->addWidget(danger);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    if (auto* session = AppContext::current().find<UserService>())
        if (const std::optional<User> user = session->getCurrentUser(); user && !user->phone.isEmpty())
            m_phone->setText(user->phone);
}

SecurityPrivacyPage::~SecurityPrivacyPage() = default;

LogoffConfirmDialog* SecurityPrivacyPage::logoffDialog() const {
    return m_logoffDialog;
}

QCoro::Task<bool> SecurityPrivacyPage::sendVerificationCode() {
    // A second press while the first send is still on its way starts nothing.
    if (m_sending)
        co_return false;
    QPointer<SecurityPrivacyPage> self = this;
    m_sending = true;
    const std::optional<QString> token = co_await solveBlockPuzzleCaptcha(this);
    if (!self)
        co_return false;
    if (!token) {
        m_sending = false; // closed unsolved: nothing sent, no toast, the button stays usable
        co_return false;
    }
    bool sent = false;
    try {
        SmsApi sms(ApiService::instance());
        co_await sms.sendPasswordSms(*token);
        sent = true;
    } catch (const std::exception&) {
    }
    if (!self)
        co_return false;
    m_sending = false;
    if (sent)
        ToastManager::showSuccess(t::kCodeSent);
    else
        ToastManager::showError(t::kCodeFailed);
    co_return sent;
}

void SecurityPrivacyPage::updatePassword() {
    if (m_loading)
        return;
    const QString password = m_newPassword->text().trimmed();
    const QString confirm = m_confirmPassword->text().trimmed();
    const QString code = m_code->text().trimmed();
    if (password.isEmpty() || confirm.isEmpty() || code.isEmpty()) {
        ToastManager::showError(t::kIncomplete);
        return;
    }
    if (password != confirm) {
        ToastManager::showError(t::kMismatch);
        return;
    }
    fireAndForget(runUpdatePassword(), QStringLiteral("修改密码"));
}

QCoro::Task<> SecurityPrivacyPage::runUpdatePassword() {
    QPointer<SecurityPrivacyPage> self = this;
    const QString password = m_newPassword->text().trimmed();
    const QString confirm = m_confirmPassword->text().trimmed();
    const QString code = m_code->text().trimmed();
    m_loading = true;
    m_change->setLoading(true);
    bool changed = false;
    try {
        UserApi api(ApiService::instance());
        co_await api.updatePassword(code, confirm, password);
        changed = true;
    } catch (const std::exception&) {
        // The API client has shown the refusal; the fields keep their text.
    }
    if (!self)
        co_return;
    if (changed) {
        ToastManager::showSuccess(t::kChanged);
        m_newPassword->setText({});
        m_confirmPassword->setText({});
        m_code->setText({});
        co_await UserService::instance().logout();
        if (!self)
            co_return;
        leaveToLogin(this);
        if (!self)
            co_return;
    }
    m_loading = false;
    m_change->setLoading(false);
}

void SecurityPrivacyPage::openLogoff() {
    QPointer<SecurityPrivacyPage> self = this;
    auto store = m_logoffPassword;
    m_logoffDialog = showLogoffConfirmDialog(
        this,
        [self, store] {
            store->clear();
            if (self && self->m_logoffDialog)
                OverlayHost::closeEnclosingModal(self->m_logoffDialog);
        },
        [self](QString password) { return logOffVia(self, std::move(password)); }, store);
}

namespace {
QCoro::Task<> logOffVia(QPointer<SecurityPrivacyPage> page, QString password) {
    if (page)
        co_await page->logOffAccount(std::move(password));
}
} // namespace

QCoro::Task<> SecurityPrivacyPage::logOffAccount(QString password) {
    QPointer<SecurityPrivacyPage> self = this;
    UserApi api(ApiService::instance());
    co_await api.logOff(password.trimmed()); // a refusal propagates: the dialog stays open
    if (!self)
        co_return;
    ToastManager::showSuccess(t::kDeleted);
    co_await UserService::instance().logout();
    if (self)
        leaveToLogin(this);
}

} // namespace orvo
