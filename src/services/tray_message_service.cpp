#include "services/tray_message_service.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "services/tray_service.h"
#include "services/window_host_channel.h"

#include <QPointer>
#include <QUrl>

namespace orvo {

namespace {

// Ids come from the backend; in a location each is one path segment.
QString segment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

TrayMessageService::TrayMessageService(AppContext& context, WindowHostChannel& host, TrayService& tray,
                                       QObject* parent)
    : QObject(parent), m_context(context), m_host(host), m_tray(tray) {}

TrayMessageService::~TrayMessageService() {
    if (m_initialized)
        m_host.setMethodCallHandler(nullptr);
}

TrayMessageService& TrayMessageService::instance() {
    return AppContext::current().get<TrayMessageService>();
}

void TrayMessageService::setSessionUnreadClearer(std::function<void(const QString&)> clearer) {
    m_clearUnread = std::move(clearer);
}

QString TrayMessageService::friendLocation(const QString& conversationId) {
    return QStringLiteral("/friend/session-item/") + segment(conversationId);
}

QString TrayMessageService::channelLocation(const QString& channelId, const QString& subChannelId) {
    return QStringLiteral("/channel/") + segment(channelId) + QLatin1Char('/') + segment(subChannelId);
}

void TrayMessageService::initialize() {
    if (m_initialized)
        return;
    m_host.setMethodCallHandler(
        [this](const QString& method, const QVariantMap& arguments) { handleMethodCall(method, arguments); });
    m_initialized = true;
}

void TrayMessageService::handleMethodCall(const QString& method, const QVariantMap& arguments) {
    if (method == QLatin1String(WindowHostChannel::kOnTrayMessageClick))
        handleMessageClick(arguments); // not awaited; it swallows its own failures
    else if (method == QLatin1String(WindowHostChannel::kOnTrayIgnoreAll))
        clearAllTrayMessages();
}

QCoro::Task<> TrayMessageService::handleMessageClick(QVariantMap arguments) {
    const SessionGuard<TrayMessageService> guard(this, m_context.session());
    try {
        const QString id = arguments.value(QStringLiteral("id")).toString();
        const QString type = arguments.value(QStringLiteral("type")).toString();
        const QString channelId = arguments.value(QStringLiteral("channelId")).toString();
        const QString subChannelId = arguments.value(QStringLiteral("subChannelId")).toString();

        co_await m_tray.bringMainWindowToFront();
        if (!guard)
            co_return; // a message of the previous user opens nothing for the next one

        Navigator* navigator = m_context.find<Navigator>();
        if (navigator && navigator->hasScreen()) {
            if (type == QLatin1String(TrayMessageData::kFriend)) {
                try {
                    if (m_clearUnread)
                        m_clearUnread(id);
                } catch (...) {
                }
                navigator->go(friendLocation(id));
            } else if (type == QLatin1String(TrayMessageData::kChannel) && !channelId.isEmpty() &&
                       !subChannelId.isEmpty()) {
                navigator->go(channelLocation(channelId, subChannelId));
            }
        }
        co_await removeTrayMessage(id);
    } catch (...) {
        // the user sees the window or not; there is nothing to report
    }
}

bool TrayMessageService::isShowing(const QString& location) const {
    try {
        const Navigator* navigator = m_context.find<Navigator>();
        if (!navigator || !navigator->hasScreen())
            return false;
        const QString current = navigator->currentLocation().section(QLatin1Char('?'), 0, 0);
        return current == location && !m_tray.isWindowHidden();
    } catch (...) {
        return false;
    }
}

QCoro::Task<> TrayMessageService::onFriendMessage(QString avatarUrl, QString content, QString name,
                                                  QString conversationId, int unreadCount) {
    if (isShowing(friendLocation(conversationId)))
        co_return;
    // Named first: g++ 12 mishandles a braced temporary inside a co_await expression.
    TrayMessageData m{.id = conversationId,
                      .type = TrayMessageData::kFriend,
                      .name = name,
                      .content = content,
                      .avatarUrl = avatarUrl,
                      .unreadCount = unreadCount};
    co_await addOrUpdateTrayMessage(std::move(m));
}

QCoro::Task<> TrayMessageService::onChannelMessage(QString avatarUrl, QString channelId, QString content,
                                                   QString subChannelId, QString channelName,
                                                   int unreadCount) {
    if (isShowing(channelLocation(channelId, subChannelId)))
        co_return;
    // Named first: g++ 12 mishandles a braced temporary inside a co_await expression.
    TrayMessageData m{.id = subChannelId,
                      .type = TrayMessageData::kChannel,
                      .name = channelName,
                      .content = content,
                      .avatarUrl = avatarUrl,
                      .unreadCount = unreadCount,
                      .channelId = channelId,
                      .subChannelId = subChannelId};
    co_await addOrUpdateTrayMessage(std::move(m));
}

QCoro::Task<> TrayMessageService::onSessionRead(QString id) {
    co_await removeTrayMessage(std::move(id));
}

QCoro::Task<> TrayMessageService::addOrUpdateTrayMessage(TrayMessageData message) {
    QPointer<TrayMessageService> self(this);
    const SessionGuard<TrayMessageService> guard(this, m_context.session());
    try {
        co_await m_host.addOrUpdateTrayMessage(message);
    } catch (...) {
        co_return; // the host did not take it: nothing changes
    }
    if (!self)
        co_return;
    if (!guard) {
        // Signed out while the host took it: it goes again with the rest of that session.
        fireAndForget(m_host.removeTrayMessage(message.id), QStringLiteral("托盘消息清理失败"));
        co_return;
    }
    m_ids.insert(message.id);
    startFlashing();
}

QCoro::Task<> TrayMessageService::removeTrayMessage(QString id) {
    const SessionGuard<TrayMessageService> guard(this, m_context.session());
    try {
        co_await m_host.removeTrayMessage(id);
    } catch (...) {
        co_return;
    }
    if (!guard)
        co_return; // the sign-out has emptied the list already
    m_ids.remove(id);
    if (m_ids.isEmpty())
        stopFlashing();
}

QCoro::Task<> TrayMessageService::clearAllTrayMessages() {
    const SessionGuard<TrayMessageService> guard(this, m_context.session());
    try {
        co_await m_host.clearAllTrayMessages();
    } catch (...) {
        co_return;
    }
    if (!guard)
        co_return;
    m_ids.clear();
    stopFlashing();
}

void TrayMessageService::reset() {
    m_ids.clear();
    stopFlashing();
    fireAndForget(m_host.clearAllTrayMessages(), QStringLiteral("托盘消息清理失败"));
}

void TrayMessageService::startFlashing() {
    if (m_flashing)
        return;
    m_flashing = true;
    try {
        if (!m_tray.startBlinking())
            m_flashing = false;
    } catch (...) {
        m_flashing = false;
    }
}

void TrayMessageService::stopFlashing() {
    if (!m_flashing)
        return;
    m_flashing = false;
    try {
        m_tray.stopBlinking();
    } catch (...) {
    }
}

} // namespace orvo
