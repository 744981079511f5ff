#include "pages/channel/channel_invite_page.h"

#include "api/channel/channel_invite_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "pages/channel/channel_invite_page_texts.h"
#include "services/api_service.h"
#include "services/channel/channel_invite_hand_off.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_invite_card.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/toast_manager.h"

#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_invite_page_texts;

namespace {

constexpr int kMaxWidth = 480;
// The status marks: a pale square with a green check or a pink cross.
const QColor kSuccessFill(0xDC, 0xFC, 0xE7);
const QColor kSuccessMark(0x16, 0xA3, 0x4A);
const QColor kErrorFill(0xFC, 0xE7, 0xF3);
const QColor kErrorMark(0xDB, 0x27, 0x77);

class StatusMark : public QWidget {
public:
    StatusMark(bool success, QWidget* parent) : QWidget(parent), m_success(success) { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_success ? kSuccessFill : kErrorFill);
        p.drawRoundedRect(QRectF(rect()), 16, 16);
        p.setPen(QPen(m_success ? kSuccessMark : kErrorMark, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath mark;
        if (m_success) {
            mark.moveTo(20, 33);
            mark.lineTo(28, 41);
            mark.lineTo(44, 24);
        } else {
            mark.moveTo(22, 22);
            mark.lineTo(42, 42);
            mark.moveTo(42, 22);
            mark.lineTo(22, 42);
        }
        p.drawPath(mark);
    }

private:
    bool m_success;
};

// A column in the invitation card's frame.
class FramedColumn : public QWidget {
public:
    explicit FramedColumn(QWidget* parent) : QWidget(parent) {
        followTheme(this);
        const QMargins shadow = ChannelInviteCard::frameMargins();
        setMaximumWidth(kMaxWidth + shadow.left() + shadow.right());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        ChannelInviteCard::paintFrame(p, QRectF(rect()));
    }
};

AppButton* wideButton(const QString& label, std::function<void()> action, QWidget* parent) {
    auto* button = new AppButton(label, parent);
    button->setButtonHeight(48);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setOnPressed(std::move(action));
    return button;
}

QNetworkAccessManager& contextNetwork() {
    AppContext& ctx = AppContext::current();
    if (auto* nam = ctx.find<QNetworkAccessManager>())
        return *nam;
    return ctx.provide<QNetworkAccessManager>(std::make_unique<QNetworkAccessManager>());
}

void goTo(const QString& location) {
    if (auto* navigator = AppContext::current().find<Navigator>())
        navigator->go(location);
    else
        diag(QStringLiteral("邀请页无法跳转: 没有导航"));
}

} // namespace

ChannelInvitePage::ChannelInvitePage(QString code, QWidget* parent)
    : QWidget(parent), m_code(std::move(code)), m_handOffPort(ChannelInviteHandOff::kDefaultPort) {
    setObjectName(QStringLiteral("ChannelInvitePage"));
    followTheme(this);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(24, 24, 24, 24);
    render();
}

ChannelInvitePage::View ChannelInvitePage::view() const {
    if (m_loading)
        return View::Loading;
    if (!m_invite)
        return View::Error;
    return m_handedOff ? View::HandedOff : View::Invitation;
}

void ChannelInvitePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (auto* users = AppContext::current().find<UserService>())
        m_signedIn = users->isLoggedIn();
    fireAndForget(loadInviteInfo(), QStringLiteral("获取邀请信息"));
}

void ChannelInvitePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
}

QCoro::Task<> ChannelInvitePage::loadInviteInfo() {
    QPointer<ChannelInvitePage> self(this);
    try {
        ChannelInviteApi invites(ApiService::instance());
        QCoro::Task<ChannelInviteInfo> info = invites.getInviteInfo(m_code);
        ChannelInviteInfo invite = co_await std::move(info);
        if (!self)
            co_return;
        m_invite = invite;
        m_loading = false;
        render();
        fireAndForget(sendToClient(std::move(invite)), QStringLiteral("转交邀请"));
    } catch (const std::exception& e) {
        diag(t::kLoadFailed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        if (!self)
            co_return;
        m_loading = false;
        render();
        ToastManager::showError(t::kLoadFailed);
    }
}

QCoro::Task<> ChannelInvitePage::sendToClient(ChannelInviteInfo invite) {
    QPointer<ChannelInvitePage> self(this);
    ChannelInviteHandOff handOff(contextNetwork(), AppContext::current().config().webHost, m_handOffPort);
    QCoro::Task<bool> sent = handOff.send(std::move(invite));
    const bool taken = co_await std::move(sent);
    if (!self)
        co_return;
    if (taken && !m_handedOff) {
        m_handedOff = true;
        render();
    }
    emit handOffFinished(taken);
}

void ChannelInvitePage::handleContinue() {
    if (m_joining)
        return;
    m_joining = true;
    if (m_continue)
        m_continue->setLoading(true);
    if (m_signedIn)
        fireAndForget(join(), QStringLiteral("接受服务器邀请"));
    else
        goToLogin(m_code);
}

QCoro::Task<> ChannelInvitePage::join() {
    QPointer<ChannelInvitePage> self(this);
    try {
        QCoro::Task<bool> flow = ChannelJoinFlow::run(m_code, this, [self] { return !self.isNull(); });
        co_await std::move(flow);
    } catch (const std::exception& e) {
        // The API client has shown its error; the invitation stays for another try.
        diag(QStringLiteral("接受服务器邀请失败: ") + QString::fromUtf8(e.what()));
        if (self) {
            m_joining = false;
            if (m_continue)
                m_continue->setLoading(false);
        }
    }
}

void ChannelInvitePage::goToLogin(const QString& code) {
    goTo(QStringLiteral("/login?channelCode=") + QString::fromLatin1(QUrl::toPercentEncoding(code)));
}

void ChannelInvitePage::render() {
    m_continue = m_resend = m_skip = nullptr;
    m_useWeb = nullptr;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    switch (view()) {
    case View::Loading:
        m_content = new Spinner(32, 3, this);
        break;
    case View::Error:
        m_content = buildStatus(false);
        break;
    case View::HandedOff:
        m_content = buildStatus(true);
        break;
    case View::Invitation:
        m_content = buildInvitation();
        break;
    }
    m_layout->addWidget(m_content, 0, Qt::AlignCenter);
}

QWidget* ChannelInvitePage::buildInvitation() {
    auto* actions = new QWidget;
    auto* column = new QVBoxLayout(actions);
    column->setContentsMargins(32, 0, 32, 0);
    m_continue = wideButton(
        m_signedIn ? t::kAccept : t::kJoinOnWeb, [this] { handleContinue(); }, actions);
    m_continue->setObjectName(QStringLiteral("continueButton"));
    m_continue->setLoadingText(t::kWait);
    m_continue->setLoading(m_joining);
    column->addWidget(m_continue);
    const ChannelInviteInfo& i = *m_invite;
    auto* card = new ChannelInviteCard(i.nickname, i.headPortrait, i.channelName, i.channelIcon,
                                       i.channelOnlineNum, i.channelNum, actions, this);
    card->setMinimumWidth(kMaxWidth);
    return card;
}

QWidget* ChannelInvitePage::buildStatus(bool success) {
    auto* card = new FramedColumn(this);
    card->setMinimumWidth(kMaxWidth);
    auto* column = new QVBoxLayout(card);
    const QMargins shadow = ChannelInviteCard::frameMargins();
    column->setContentsMargins(shadow + QMargins(32, 40, 32, 32));
    column->setSpacing(0);
    column->addWidget(new StatusMark(success, card), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto* title = new ThemedLabel(
        success ? t::kSentTitle : t::kInvalidTitle, [] { return ThemeHelper::textColor(); }, 16, card,
        QFont::Bold);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(8);
    auto* hint = new ThemedLabel(
        success ? t::kSentHint : t::kInvalidHint, [] { return ThemeHelper::secondaryTextColor(); }, 14, card);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addSpacing(32);
    if (success) {
        m_resend = wideButton(
            t::kOpenClient,
            [this] {
                if (m_invite)
                    fireAndForget(sendToClient(*m_invite), QStringLiteral("转交邀请"));
            },
            card);
        m_resend->setObjectName(QStringLiteral("resendButton"));
        column->addWidget(m_resend);
        column->addSpacing(16);
        m_useWeb = new FlatTextButton(t::kUseWeb, card);
        m_useWeb->setObjectName(QStringLiteral("useWebButton"));
        m_useWeb->setFontPixelSize(16);
        m_useWeb->setColor([] { return ThemeHelper::primaryColor(); });
        m_useWeb->setOnPressed([this] { goToLogin(m_invite ? m_invite->code : m_code); });
        column->addWidget(m_useWeb, 0, Qt::AlignHCenter);
    } else {
        m_skip = wideButton(
            t::kSkip, [] { goTo(QStringLiteral("/friend/friend-info/online")); }, card);
        m_skip->setObjectName(QStringLiteral("skipButton"));
        column->addWidget(m_skip);
    }
    return card;
}

} // namespace orvo
