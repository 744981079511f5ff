#include "app/app_session_hooks.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/online_play_control.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "providers/cloud_server_provider.h"
#include "providers/unread_provider.h"
#include "services/platform/database_provider.h"
#include "services/platform/database_service.h"
#include "services/platform/process_monitor.h"
#include "services/tray_message_service.h"
#include "services/user_process_service.h"
#include "services/websocket_service.h"

namespace orvo {

QCoro::Task<> AppSessionHooks::openDatabase(QString userId) {
    Q_UNUSED(userId); // the database reads the signed-in user itself
    if (auto* db = m_context.find<DatabaseProvider>())
        co_await db->service().initialize();
}

QCoro::Task<> AppSessionHooks::closeDatabase() {
    if (auto* db = m_context.find<DatabaseProvider>())
        co_await db->service().close();
}

void AppSessionHooks::connectPush() {
    if (auto* socket = m_context.find<WebSocketService>())
        socket->connect();
}

void AppSessionHooks::disconnectPush() {
    if (auto* socket = m_context.find<WebSocketService>())
        socket->disconnect();
}

QCoro::Task<> AppSessionHooks::initOnlinePlay() {
    // Started, not awaited to its end: a rejoin runs for minutes under its own overlay, and the
    // sign-in must reach the first screen meanwhile.
    if (auto* online = m_context.find<OnlinePlayControl>())
        fireAndForget(online->init(), QStringLiteral("初始化联机服务"));
    co_return;
}

QCoro::Task<> AppSessionHooks::endOnlinePlay() {
    auto* online = m_context.find<OnlinePlayControl>();
    if (!online || online->isLeaving() || !online->hasRoom())
        co_return;
    try {
        co_await online->dispose();
    } catch (const std::exception& e) {
        diag(QStringLiteral("退出房间失败: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> AppSessionHooks::startProcessMonitor() {
    if (auto* monitor = m_context.find<ProcessMonitor>())
        co_await monitor->startMonitoring();
}

void AppSessionHooks::stopProcessMonitor() {
    if (auto* monitor = m_context.find<UserProcessService>())
        monitor->stopMonitoring();
}

void AppSessionHooks::clearUserState() {
    if (auto* messages = m_context.find<TrayMessageService>())
        messages->reset();
    if (auto* unread = m_context.find<UnreadProvider>())
        unread->reset();
    if (auto* channels = m_context.find<ChannelProvider>())
        channels->reset();
    if (auto* channelUnread = m_context.find<ChannelUnreadProvider>())
        channelUnread->reset();
    if (auto* servers = m_context.find<CloudServerProvider>()) {
        servers->disconnectAll();
        servers->resetServers();
        // The upload queue is the user's too: nothing queued in one sign-in runs in the next.
        servers->cancelAllFileUploads();
    }
}

} // namespace orvo
