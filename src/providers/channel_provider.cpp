#include "providers/channel_provider.h"

#include "api/channel/channel_api.h"
#include "app/app_context.h"
#include "providers/channel_unread_provider.h"
#include "services/api_service.h"
#include "services/user/user_service.h"

#include <QPointer>

namespace orvo {

void ChannelProvider::setChannels(QList<Channel> channels) {
    m_channels = std::move(channels);
    notifyChanged();
}

void ChannelProvider::setLoading(bool loading) {
    m_loading = loading;
    notifyChanged();
}

void ChannelProvider::reset() {
    m_permissionRequests.invalidate();
    m_channels.clear();
    m_loading = false;
    m_permission.reset();
    m_permissionChannelId.clear();
    notifyChanged();
}

QCoro::Task<> ChannelProvider::loadChannelPermission(QString channelId) {
    ApiService& api = AppContext::current().get<ApiService>();
    const SessionGuard<ChannelProvider> guard(this, AppContext::current().session());
    if (channelId != m_permissionChannelId && m_permission) {
        m_permission.reset();
        notifyChanged();
    }
    m_permissionChannelId = channelId;
    const std::uint64_t ticket = m_permissionRequests.next();
    std::optional<ChannelPermission> answer;
    try {
        ChannelApi client(api);
        answer = co_await client.getChannelPermissions(channelId);
    } catch (...) {
        if (guard && m_permissionRequests.isCurrent(ticket))
            notifyChanged();
        throw;
    }
    if (!guard || !m_permissionRequests.isCurrent(ticket))
        co_return;
    m_permission = std::move(answer);
    notifyChanged();
}

QCoro::Task<> ChannelProvider::loadChannels(ChannelUnreadProvider& unread) {
    if (m_loading)
        co_return;
    auto* session = AppContext::current().find<UserService>();
    if (!session || !session->isLoggedIn()) {
        m_channels = {};
        notifyChanged();
        co_return;
    }
    ApiService& api = AppContext::current().get<ApiService>();
    const SessionGuard<ChannelProvider> guard(this, AppContext::current().session());
    QPointer<ChannelUnreadProvider> counts(&unread);
    m_loading = true;
    notifyChanged();
    QList<Channel> channels;
    try {
        ChannelApi client(api);
        channels = co_await client.getChannelList();
    } catch (...) {
        // Signed out meanwhile: the reset has cleared the flag already.
        if (guard) {
            m_loading = false;
            notifyChanged();
        }
        throw;
    }
    if (!guard)
        co_return;
    m_channels = std::move(channels);
    if (counts)
        syncToUnreadProvider(m_channels, *counts);
    m_loading = false;
    notifyChanged();
}

QCoro::Task<> ChannelProvider::loadChannelsWithContext(QWidget* context) {
    Q_UNUSED(context); // the providers live at the root, the same for every screen
    AppContext& app = AppContext::current();
    auto* channels = app.find<ChannelProvider>();
    auto* unread = app.find<ChannelUnreadProvider>();
    if (!channels || !unread)
        co_return;
    co_await channels->loadChannels(*unread);
}

void ChannelProvider::syncToUnreadProvider(const QList<Channel>& channels, ChannelUnreadProvider& unread) {
    QHash<QString, qint64> totals;
    QList<ChannelSonUnread> sons;
    QHash<QString, QHash<QString, bool>> mutes;
    for (const Channel& channel : channels) {
        if (channel.unreadCount.value_or(0) > 0)
            totals.insert(channel.id, *channel.unreadCount);
        QHash<QString, bool> muted;
        if (channel.muted())
            muted.insert(ChannelUnreadProvider::kWholeChannel, true);
        for (const ChannelGroup& group : channel.channelGroups.value_or(QList<ChannelGroup>())) {
            for (const ChannelSon& son : group.channelSons) {
                if (son.unreadCount.value_or(0) > 0)
                    sons.append({channel.id, son.id, *son.unreadCount});
                if (son.isMuted.value_or(false))
                    muted.insert(son.id, true);
            }
        }
        if (!muted.isEmpty())
            mutes.insert(channel.id, std::move(muted));
    }
    // Counts held before stay when the server reports none; mute states are always replaced.
    if (!totals.isEmpty())
        unread.batchUpdateUnread(totals);
    if (!sons.isEmpty())
        unread.batchUpdateChannelSonUnread(sons);
    unread.batchUpdateMuteStatus(mutes);
}

} // namespace orvo
