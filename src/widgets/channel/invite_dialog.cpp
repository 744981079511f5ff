#include "widgets/channel/invite_dialog.h"

#include "api/channel/channel_invite_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/iso_time.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/outlined_box.h"
#include "widgets/toast_manager.h"
#include "widgets/user/friend_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_texts;

namespace {

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

InviteDialog::InviteDialog(QString channelId, QString channelName, QString channelSonId, QWidget* parent)
    : DialogCard(12, parent), m_channelId(std::move(channelId)), m_channelName(std::move(channelName)),
      m_channelSonId(std::move(channelSonId)) {
    setObjectName(QStringLiteral("InviteDialog"));
    setFixedSize(kWidth, kHeight);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &InviteDialog::render);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    auto* title = new ThemedLabel(
        t::kInviteTitle + t::quoted(m_channelName), [] { return ThemeHelper::textColor(); }, 18, this,
        QFont::Bold);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title, 1);
    auto* close = new DialogButton(
        shellIcon(QStringLiteral("close")), 20, [] { return ThemeHelper::iconColor(); }, this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);
    layout->addSpacing(16);

    m_picker = new FriendList(
        m_invited, m_sending, [this](const FriendInfo& f) { handleInvite(f.sessionId, f.nickname); }, this);
    connect(this, &InviteDialog::setsChanged, m_picker, &FriendList::refreshButtons);
    layout->addWidget(m_picker, 1);
    layout->addSpacing(16);

    m_linkArea = new QStackedWidget(this);
    auto* loading = new QWidget(m_linkArea);
    auto* loadingLayout = new QHBoxLayout(loading);
    loadingLayout->addWidget(new Spinner(24, 2, loading), 0, Qt::AlignCenter);
    m_linkArea->addWidget(loading);

    auto* loaded = new QWidget(m_linkArea);
    auto* column = new QVBoxLayout(loaded);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new ThemedLabel(
        t::kInviteShareHint, [] { return ThemeHelper::secondaryTextColor(); }, 14, loaded));
    auto* box = new OutlinedBox(loaded);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 0, 0);
    row->setSpacing(0);
    m_linkText = new ThemedLabel(
        QString(), [] { return ThemeHelper::textColor(); }, 14, box);
    m_linkText->setObjectName(QStringLiteral("link"));
    m_linkText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_linkText, 1);
    auto* divider = new QWidget(box);
    divider->setFixedWidth(1);
    fillFromTheme(divider, &ThemeHelper::dividerColor);
    row->addWidget(divider);
    m_copy = new FlatTextButton(t::kInviteCopy, box);
    m_copy->setObjectName(QStringLiteral("copyButton"));
    m_copy->setColor(
        [this] { return m_copy->isEnabled() ? ThemeHelper::primaryColor() : ThemeHelper::disabledColor(); });
    m_copy->setPadding(QMargins(16, 9, 16, 9));
    m_copy->setOnPressed([this] { copyInviteLink(); });
    row->addWidget(m_copy);
    box->setFixedHeight(36);
    column->addWidget(box);
    m_expiryLabel = new ThemedLabel(
        QString(), [] { return ThemeHelper::secondaryTextColor(); }, 12, loaded);
    m_expiryLabel->setObjectName(QStringLiteral("expiry"));
    column->addWidget(m_expiryLabel);
    m_linkArea->addWidget(loaded);
    layout->addWidget(m_linkArea);
    render();
}

InviteDialog* InviteDialog::open(QWidget* context, const QString& channelId, const QString& channelName,
                                 const QString& channelSonId) {
    OverlayHost* host = hostFor(context, t::kInviteTitle);
    if (!host)
        return nullptr;
    auto* dialog = new InviteDialog(channelId, channelName, channelSonId);
    host->openModal(dialog);
    return dialog;
}

QString InviteDialog::expireTimeText(const std::optional<QDateTime>& expiry, const QDateTime& now) {
    if (!expiry)
        return {};
    const qint64 remaining = now.msecsTo(*expiry);
    if (remaining < 0)
        return t::kInviteExpired;
    return t::kInviteExpiresIn + DateFormatter::formatDuration(remaining) + t::kInviteExpiresEnd;
}

QString InviteDialog::expiryText() const {
    return m_expiryLabel->text();
}

void InviteDialog::showEvent(QShowEvent* event) {
    DialogCard::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    fireAndForget(loadInviteCode(), QStringLiteral("加载邀请码"));
}

void InviteDialog::hideEvent(QHideEvent* event) {
    DialogCard::hideEvent(event);
    m_timer.stop();
}

QCoro::Task<> InviteDialog::loadInviteCode() {
    QPointer<InviteDialog> self(this);
    try {
        ChannelInviteApi invites(ApiService::instance());
        QCoro::Task<Json> ask = invites.getInviteCode(m_channelId, m_channelSonId);
        const Json answer = co_await std::move(ask);
        if (!self || !isOpen())
            co_return;
        const QString code = hasValue(answer, "inviteCode") ? lenientString(answer, "inviteCode") : QString();
        const QDateTime expiry = requireIsoDateTime(answer, "expireTime");
        m_code = code;
        m_link = AppContext::current().config().webHost + QStringLiteral("/invite/") + apiPathSegment(code);
        m_expiry = expiry;
        m_loading = false;
        render();
        startTimer();
    } catch (const std::exception& e) {
        diag(t::kInviteLoadFailed + errorText(e));
        if (!self || !isOpen())
            co_return;
        m_loading = false;
        render();
        ToastManager::showError(t::kInviteLoadFailed + errorText(e));
    }
}

void InviteDialog::startTimer() {
    m_timer.stop();
    m_timer.start();
}

void InviteDialog::render() {
    m_linkArea->setCurrentIndex(m_loading ? 0 : 1);
    m_linkText->setText(m_link);
    m_copy->setEnabled(!m_link.isEmpty());
    m_copy->update();
    m_expiryLabel->setText(expireTimeText(m_expiry, AppContext::current().clock().now()));
}

void InviteDialog::copyInviteLink() {
    if (m_link.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_link);
    ToastManager::showSuccess(t::kInviteCopied);
}

void InviteDialog::handleInvite(const QString& sessionId, const QString& nickname) {
    if (m_sending.contains(sessionId) || m_invited.contains(sessionId))
        return;
    m_sending.insert(sessionId);
    emit setsChanged();
    fireAndForget(sendInvite(sessionId, nickname), QStringLiteral("发送服务器邀请"));
}

QCoro::Task<> InviteDialog::sendInvite(QString sessionId, QString nickname) {
    QPointer<InviteDialog> self(this);
    try {
        ChannelInviteApi invites(ApiService::instance());
        QCoro::Task<> send = invites.sendInvite(m_channelId, m_channelSonId, sessionId);
        co_await std::move(send);
        if (self && isOpen())
            m_invited.insert(sessionId);
        ToastManager::showSuccess(t::kInviteSentTo + nickname + t::kInviteSentEnd);
    } catch (const std::exception& e) {
        diag(t::kInviteFailed + errorText(e));
        ToastManager::showError(t::kInviteFailed + errorText(e));
    }
    if (self && isOpen()) {
        m_sending.remove(sessionId);
        emit setsChanged();
    }
}

} // namespace orvo
