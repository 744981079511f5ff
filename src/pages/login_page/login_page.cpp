#include "pages/login_page/login_page.h"

#include "api/user/sms_api.h"
#include "api/user/user_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "pages/login_page/login_banner.h"
#include "pages/login_page/login_method_button.h"
#include "pages/login_page/login_title_strip.h"
#include "pages/login_page/texts.h"
#include "routes/auth_guard.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/captcha/block_puzzle_captcha.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/toast_manager.h"
#include "widgets/user/account_icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QVBoxLayout>

// The page's pictures live in orvo_app's resources; a static library needs them registered by hand.
static void registerLoginResources() {
    Q_INIT_RESOURCE(login);
}

namespace orvo {

namespace {

constexpr const char* kPasswordPicture = "assets/images/login/password.png";
constexpr const char* kPhonePicture = "assets/images/login/phone.png";
constexpr const char* kWechatPicture = "assets/images/login/wechat.png";
constexpr const char* kQqPicture = "assets/images/login/qq.png";
constexpr int kSideMargin = 48;
constexpr int kButtonHeight = 48;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void ensureResources() {
    static const bool registered = (registerLoginResources(), true);
    Q_UNUSED(registered);
}

// Hidden passwords show "•" for every character, whatever the platform style uses.
class BulletPasswordStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 0x2022;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QIcon fieldIcon(AccountIcon icon) {
    return QIcon(AccountIcons::pixmap(icon, 20, ThemeHelper::secondaryTextColor(), 2.0));
}

AppTextField* field(const char* hint, QWidget* parent) {
    auto* f = new AppTextField(parent);
    f->setHintText(text(hint));
    return f;
}

void navigate(const QString& location) {
    if (auto* navigator = AppContext::current().find<Navigator>())
        navigator->go(location);
    else
        diag(QStringLiteral("登录后无法跳转: 没有导航"));
}

// The code input's send action; the page may be gone when the input asks.
QCoro::Task<bool> sendCodeFor(QPointer<LoginPage> page) {
    if (!page)
        co_return false;
    co_return co_await page->sendVerificationCode();
}

} // namespace

LoginPage::LoginPage(ApiService& api, QString channelCode, QWidget* parent)
    : LoginPage(std::move(channelCode), parent) {
    m_api = &api;
}

LoginPage::LoginPage(QString channelCode, QWidget* parent)
    : QWidget(parent), m_channelCode(std::move(channelCode)) {
    ensureResources();
    setObjectName(QStringLiteral("LoginPage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new LoginBanner(this), 3);
    row->addWidget(buildForm(), 2);

    m_strip = new LoginTitleStrip(this);
    connect(m_strip, &LoginTitleStrip::closeClicked, this, [this] { window()->close(); });
    m_strip->raise();

    applyMode();
    applyPasswordHidden();
    recolour();
    followTheme(this, [this] { recolour(); });
}

LoginPage::~LoginPage() = default;

ApiService& LoginPage::api() const {
    return m_api ? *m_api : ApiService::instance();
}

QWidget* LoginPage::buildForm() {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    column->setSpacing(0);
    column->addStretch();

    m_title = new QLabel(text(login_texts::kWelcome), form);
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = AppTheme::baseFont();
    titleFont.setPixelSize(28);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    column->addWidget(m_title);
    column->addSpacing(32);

    m_phone = field(login_texts::kPhoneHint, form);
    m_phoneIcon = m_phone->lineEdit()->addAction(QIcon(), QLineEdit::LeadingPosition);
    connect(m_phone, &AppTextField::submitted, this, &LoginPage::handleLogin);
    column->addWidget(m_phone);
    column->addSpacing(16);

    m_password = field(login_texts::kPasswordHint, form);
    m_password->lineEdit()->setStyle(new BulletPasswordStyle(nullptr));
    m_password->lineEdit()->style()->setParent(m_password->lineEdit());
    m_lockIcon = m_password->lineEdit()->addAction(QIcon(), QLineEdit::LeadingPosition);
    m_eye = m_password->lineEdit()->addAction(QIcon(), QLineEdit::TrailingPosition);
    connect(m_eye, &QAction::triggered, this, &LoginPage::togglePasswordHidden);
    connect(m_password, &AppTextField::submitted, this, &LoginPage::handleLogin);
    column->addWidget(m_password);

    m_code = new VerifyCodeInput(form);
    m_code->setButtonText(text(login_texts::kSendCode));
    QPointer<LoginPage> self(this);
    m_code->setOnSendCode([self] { return sendCodeFor(self); });
    connect(m_code, &VerifyCodeInput::submitted, this, &LoginPage::handleLogin);
    column->addWidget(m_code);

    m_invite = field(login_texts::kInviteHint, form);
    m_inviteIcon = m_invite->lineEdit()->addAction(QIcon(), QLineEdit::LeadingPosition);
    connect(m_invite, &AppTextField::submitted, this, &LoginPage::handleLogin);
    column->addSpacing(16);
    column->addWidget(m_invite);
    column->addSpacing(24);

    m_loginButton = new AppButton(text(login_texts::kLogin), form);
    m_loginButton->setButtonHeight(kButtonHeight);
    m_loginButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); // the column's full width
    m_loginButton->setBorderRadius(8);
    m_loginButton->setFontSize(16);
    m_loginButton->setLoadingText(QString());
    m_loginButton->setOnPressed([this] { handleLogin(); });
    column->addWidget(m_loginButton);
    column->addSpacing(32);

    m_otherMethods = new QLabel(text(login_texts::kOtherMethods), form);
    m_otherMethods->setTextFormat(Qt::PlainText);
    QFont small = AppTheme::baseFont();
    small.setPixelSize(13);
    m_otherMethods->setFont(small);
    column->addWidget(m_otherMethods);
    column->addSpacing(12);

    auto* methods = new QHBoxLayout;
    methods->setSpacing(12);
    methods->addStretch();
    m_modeSwitch = new LoginMethodButton(
        text(kPhonePicture), text(login_texts::kPhoneLogin), true, [this] { toggleMode(); }, form);
    m_wechat = new LoginMethodButton(
        text(kWechatPicture), text(login_texts::kWechatLogin), false, [this] { showNotImplemented(); }, form);
    m_qq = new LoginMethodButton(
        text(kQqPicture), text(login_texts::kQqLogin), false, [this] { showNotImplemented(); }, form);
    methods->addWidget(m_modeSwitch);
    methods->addWidget(m_wechat);
    methods->addWidget(m_qq);
    methods->addStretch();
    column->addLayout(methods);
    column->addStretch();
    return form;
}

void LoginPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
}

void LoginPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_strip->setGeometry(0, 0, width(), LoginTitleStrip::kHeight);
    m_strip->raise();
}

QString LoginPage::secondFieldText() const {
    return m_smsMode ? m_code->text() : m_password->text();
}

void LoginPage::toggleMode() {
    m_smsMode = !m_smsMode;
    m_password->setText(QString());
    m_code->setText(QString());
    applyMode();
}

void LoginPage::togglePasswordHidden() {
    m_passwordHidden = !m_passwordHidden;
    applyPasswordHidden();
}

void LoginPage::applyMode() {
    m_password->setVisible(!m_smsMode);
    m_code->setVisible(m_smsMode);
    m_invite->setVisible(m_smsMode);
    m_loginButton->setText(text(m_smsMode ? login_texts::kLoginOrRegister : login_texts::kLogin));
    m_modeSwitch->setContent(text(m_smsMode ? kPasswordPicture : kPhonePicture),
                             text(m_smsMode ? login_texts::kPasswordLogin : login_texts::kPhoneLogin));
}

// Icons and plain labels take the theme's colours here; painted parts read them themselves.
void LoginPage::recolour() {
    m_phoneIcon->setIcon(fieldIcon(AccountIcon::Person));
    m_lockIcon->setIcon(fieldIcon(AccountIcon::Lock));
    m_inviteIcon->setIcon(fieldIcon(AccountIcon::GiftCard));
    m_code->setPrefixIcon(fieldIcon(AccountIcon::Lock));
    applyPasswordHidden();
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, ThemeHelper::textColor());
    m_title->setPalette(title);
    QPalette muted = m_otherMethods->palette();
    muted.setColor(QPalette::WindowText, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.6));
    m_otherMethods->setPalette(muted);
}

void LoginPage::applyPasswordHidden() {
    m_password->lineEdit()->setEchoMode(m_passwordHidden ? QLineEdit::Password : QLineEdit::Normal);
    // The crossed eye while hidden, the open eye while shown.
    m_eye->setIcon(fieldIcon(m_passwordHidden ? AccountIcon::EyeOff : AccountIcon::Eye));
}

void LoginPage::setLoading(bool loading) {
    m_loading = loading;
    m_loginButton->setLoading(loading);
}

void LoginPage::showNotImplemented() {
    showConfirmDialog(this, text(login_texts::kNoticeTitle), text(login_texts::kNotImplemented));
}

QCoro::Task<bool> LoginPage::sendVerificationCode() {
    const QString phone = m_phone->text();
    if (phone.isEmpty()) {
        ToastManager::showError(text(login_texts::kEnterPhone));
        co_return false;
    }
    // A second press while the first send is still on its way starts nothing.
    if (m_sending)
        co_return false;
    m_sending = true;
    QPointer<LoginPage> self(this);
    const std::optional<QString> token = co_await solveBlockPuzzleCaptcha(this);
    if (!self)
        co_return false;
    if (!token) {
        // Closed unsolved: no SMS, no countdown, the send button stays usable.
        m_sending = false;
        co_return false;
    }
    bool sent = false;
    try {
        co_await SmsApi::instance().sendLoginSms(phone, *token);
        sent = true;
    } catch (const std::exception&) {
        // The API client has shown the error.
    }
    if (!self)
        co_return false;
    m_sending = false;
    if (sent)
        ToastManager::showSuccess(text(login_texts::kCodeSent));
    co_return sent;
}

void LoginPage::handleLogin() {
    if (m_loading)
        return;
    const QString phone = m_phone->text();
    const QString secret = secondFieldText();
    // Texts go as typed: blanks count as filled.
    if (phone.isEmpty() || secret.isEmpty()) {
        ToastManager::showWarning(
            text(m_smsMode ? login_texts::kEnterPhoneAndCode : login_texts::kEnterPhoneAndPassword));
        return;
    }
    std::optional<QString> invite;
    if (m_smsMode && !m_invite->text().isEmpty())
        invite = m_invite->text();
    setLoading(true);
    fireAndForget(runLogin(phone, secret, m_smsMode, invite), QStringLiteral("登录失败"));
}

QCoro::Task<> LoginPage::runLogin(QString phone, QString secret, bool sms,
                                  std::optional<QString> inviteCode) {
    QPointer<LoginPage> self(this);
    Json answer;
    try {
        UserApi users(api());
        if (sms)
            answer = co_await users.smsLogin(phone, secret, inviteCode);
        else
            answer = co_await users.pwdLogin(phone, secret);
    } catch (const std::exception&) {
        // The API client has shown the error; every field keeps its text.
        if (self)
            setLoading(false);
        co_return;
    }
    // The answer is only used while the page is shown.
    if (!self)
        co_return;
    if (!answer.is_object() || !hasValue(answer, "user") || !answer["user"].is_object()) {
        // Nobody can be signed in without the user record; say so rather than only stop.
        ToastManager::showError(text(login_texts::kSignInFailedPrefix) + text(login_texts::kNoUserInAnswer));
        setLoading(false);
        co_return;
    }
    try {
        co_await UserService::instance().saveUserInfo(answer);
    } catch (const std::exception& e) {
        // A login answer the session cannot read: nobody is signed in.
        diag(QStringLiteral("保存登录信息失败: ") + QString::fromUtf8(e.what()));
        if (self) {
            ToastManager::showError(text(login_texts::kSignInFailedPrefix) + QString::fromUtf8(e.what()));
            setLoading(false);
        }
        co_return;
    }
    const QString channelCode = self ? m_channelCode : QString();
    if (!channelCode.isEmpty()) {
        try {
            QCoro::Task<bool> join = ChannelJoinFlow::run(channelCode, self.data());
            if (co_await std::move(join))
                co_return; // the page is being replaced: loading stays on
        } catch (const std::exception& e) {
            // A refused join has had its toast; either way the user goes on to the home page.
            diag(QStringLiteral("加入频道失败: ") + QString::fromUtf8(e.what()));
        }
    }
    navigate(QString::fromUtf8(kHomeLocation));
    if (self)
        setLoading(false);
}

} // namespace orvo
