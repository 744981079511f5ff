#include "app/app_services.h"

#include "api/game/game_room_chat_api.h"
#include "app/app_context.h"
#include "app/app_session_hooks.h"
#include "app/first_paint_watch.h"
#include "app/main_app.h"
#include "app/room_tool_services.h"
#include "app/startup.h"
#include "app/startup_trace.h"
#include "app/system_services.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/main_window.h"
#include "foundation/navigator.h"
#include "os/elevation.h"
#include "os/folder_preparer.h"
#include "os/foreground_window.h"
#include "os/os_factory.h"
#include "os/process_runner.h"
#include "os/program_data_folder.h"
#include "os/registry.h"
#include "os/udp_datagram_sockets.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "providers/cloud_server_provider.h"
#include "providers/game_room_provider.h"
#include "providers/unread_provider.h"
#include "repositories/channel_repository.h"
#include "repositories/friend_session_repository.h"
#include "services/api_service.h"
#include "services/app_exit_service.h"
#include "services/channel/channel_unread_ws_setup.h"
#include "services/channel/member_list_service.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "services/cloud_server/file_upload_service.h"
#include "services/cloud_server/uploading_files_notifier.h"
#include "services/exit_preference_service.h"
#include "services/game/elevated_restart.h"
#include "services/game/game_broadcast_service.h"
#include "services/game/game_online_service.h"
#include "services/game/join_progress.h"
#include "services/local_window_host.h"
#include "services/new_message_alerts.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/platform/desktop/http_service.h"
#include "services/platform/desktop/platform_service_desktop.h"
#include "services/platform/desktop/system_commands.h"
#include "services/sound_service.h"
#include "services/tray_message_service.h"
#include "services/tray_service.h"
#include "services/unread_ws_handler.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "theme/theme_provider.h"
#include "utils/session_item_service.h"
#include "widgets/channel/channel_dialogs.h"
#include "widgets/dialogs/dialog_room_leave_prompt.h"
#include "widgets/dialogs/payment_dialog_opener.h"
#include "widgets/game/overlay_online_play_screen.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QCoreApplication>
#include <QTimer>

namespace orvo {

namespace {

// New conversation and channel messages sound and show at the tray once those services exist.
class AppMessageAlerts final : public NewMessageAlerts {
public:
    explicit AppMessageAlerts(AppContext& context) : m_context(context) {}

    void playNewMessageSound() override {
        if (auto* sound = m_context.find<SoundService>())
            sound->playNewMessageSound();
    }
    void onFriendMessage(const QString& avatar, const QString& text, const QString& name,
                         const QString& sessionId, int unreadCount) override {
        if (auto* messages = m_context.find<TrayMessageService>())
            fireAndForget(messages->onFriendMessage(avatar, text, name, sessionId, unreadCount),
                          QStringLiteral("托盘消息失败"));
    }
    void onChannelMessage(const QString& avatar, const QString& channelId, const QString& content,
                          const QString& channelSonId, const QString& name, int unreadCount) override {
        if (auto* messages = m_context.find<TrayMessageService>())
            fireAndForget(
                messages->onChannelMessage(avatar, channelId, content, channelSonId, name, unreadCount),
                QStringLiteral("托盘消息失败"));
    }

private:
    AppContext& m_context;
};

std::unique_ptr<GameOnlineService> onlinePlay(AppContext& context, JoinProgress& progress,
                                              GameBroadcastService& broadcast, GameRoomProvider& room) {
    auto& commands = context.get<SystemCommands>();
    auto& elevation = context.get<os::Elevation>();
    const ElevatedRestart restart(
        elevation, [&context] { return context.find<HttpService>(); },
        Startup::startHidden(QCoreApplication::arguments()),
        [](int code) { QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); }); });
    GameOnlineService::Services services{
        context.get<ApiService>(),
        context.get<WebSocketService>(),
        NodeControl::Services{context.get<ProcessRunner>(), commands, context.get<os::ProgramDataFolder>(),
                              context.get<os::FolderPreparer>(), context.clock(), progress},
        elevation,
        context.get<Registry>(),
        room,
        broadcast,
        [&commands](QString address) { return commands.pingIp(address); },
        [&context]() -> std::optional<QString> {
            auto* users = context.find<UserService>();
            return users && users->isLoggedIn() ? users->getUserId() : std::nullopt;
        },
        [&context] { return context.find<OnlinePlayScreen>(); },
        [&context] { return context.find<Navigator>(); },
        restart,
    };
    return std::make_unique<GameOnlineService>(std::move(services), OnlinePlayTimings{},
                                               NodeControl::installedProgramFolder());
}

QCoro::Task<> guarded(QString step, QCoro::Task<> work) {
    try {
        co_await std::move(work);
    } catch (const std::exception& e) {
        diag(step + QStringLiteral("失败: ") + QString::fromUtf8(e.what()));
    }
}

template <typename F> void guardedNow(const QString& step, F&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        diag(step + QStringLiteral("失败: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

void provideAppServices(AppContext& context) {
    context.provide<Registry>(os::createRegistry());
    context.provide<ForegroundWindow>(os::createForegroundWindow());
    provideSystemServices(context);
    context.provide<SessionHooks>(std::make_unique<AppSessionHooks>(context));
    context.provide<NewMessageAlerts>(std::make_unique<AppMessageAlerts>(context));
    context.provide<ThemeProvider>(std::make_unique<ThemeProvider>(context.preferences()));
    context.provide<WebSocketService>(std::make_unique<WebSocketService>(context));
    auto& database = context.provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(context));
    context.provide<ChannelRepository>(std::make_unique<ChannelRepository>(database, context.session()));
    context.provide<FriendSessionRepository>(
        std::make_unique<FriendSessionRepository>(database, context.session()));
    context.provide<CloudServerWebSocketService>(
        std::make_unique<CloudServerWebSocketService>(context.get<ApiService>(), context.session()));
    context.provide<ServerFileUploads>(std::make_unique<FileUploadService>(
        context, context.get<ApiService>(), UploadingFilesNotifier::of(context)));
    context.provide<CloudServerProvider>(std::make_unique<CloudServerProvider>());
    context.provide<ChannelProvider>(std::make_unique<ChannelProvider>());
    context.provide<UnreadProvider>(std::make_unique<UnreadProvider>());
    context.provide<ChannelUnreadProvider>(std::make_unique<ChannelUnreadProvider>());
    context.provide<ChannelDialogs>(std::make_unique<ChannelDialogs>());
    context.provide<PaymentDialogOpener>(std::make_unique<PaymentDialogOpener>());
    context.provide<MemberListService>(std::make_unique<MemberListService>(context.preferences()));
    context.provide<SoundService>(std::make_unique<SoundService>());
    context.provide<HttpService>(std::make_unique<HttpService>(context));
    context.provide<PlatformService>(std::make_unique<DesktopPlatformService>(context));
    auto& progress = context.provide<JoinProgress>(std::make_unique<JoinProgress>());
    auto& broadcast = context.provide<GameBroadcastService>(std::make_unique<GameBroadcastService>(
        GameRoomChatApi(context.get<ApiService>()), os::createDatagramSockets(),
        GameBroadcastEndpoints::standard(), &os::UdpDatagramSockets::ownAddresses));
    auto& room = context.provide<GameRoomProvider>(std::make_unique<GameRoomProvider>());
    context.provide<OnlinePlayControl>(onlinePlay(context, progress, broadcast, room));
    context.provide<SessionItemService>(std::make_unique<SessionItemService>(context.get<ApiService>()));
    provideRoomToolServices(context);
}

QCoro::Task<> startAppServices(AppContext& context, MainWindow& window) {
    QPointer<MainWindow> alive(&window);
    auto step = [&context](const char* name) {
        if (const auto* trace = context.find<StartupTrace>())
            trace->step(name);
    };

    // 6-7. Tray icon and menu, then tray messages bridged to the window host.
    guardedNow(QStringLiteral("初始化托盘"), [&] {
        auto& host = context.provide<WindowHostChannel>(std::make_unique<LocalWindowHost>());
        static_cast<LocalWindowHost&>(host).setMainWindow(&window);
        auto& tray = context.provide<TrayService>(std::make_unique<TrayService>(context, host));
        tray.setWindowHooks(TrayService::WindowHooks::forWidget(&window));
        tray.initSystemTray();
        // The close button, Alt+F4 and the tray's "退出" all run the exit flow.
        context
            .provide<AppExitService>(
                std::make_unique<AppExitService>(context, tray, context.get<ExitPreferenceService>()))
            .attachWindow(&window);
        auto& messages =
            context.provide<TrayMessageService>(std::make_unique<TrayMessageService>(context, host, tray));
        messages.setSessionUnreadClearer(
            [&context](const QString& id) { context.get<UnreadProvider>().clearSessionUnread(id); });
        messages.initialize();
    });

    step("tray");
    // 8. Platform: HTTP settings, push, database and process monitor (signed in only), loopback.
    if (auto* http = context.find<HttpService>())
        http->setMainWindowProvider([alive] { return static_cast<QWidget*>(alive.data()); });
    if (auto* platform = dynamic_cast<DesktopPlatformService*>(context.find<PlatformService>())) {
        platform->setHttpOverridesInstaller([&context] { MyHttpOverrides::install(context); });
        co_await guarded(QStringLiteral("平台初始化"), platform->initialize());
        if (!alive)
            co_return;
    }

    step("platform");
    // 9. Long-lived push handlers of unread counts: the conversations', then the channels'.
    if (auto* unread = context.find<UnreadProvider>())
        guardedNow(QStringLiteral("注册未读消息处理"), [&] { setupUnreadWebSocketHandlers(*unread); });
    if (auto* channelUnread = context.find<ChannelUnreadProvider>())
        guardedNow(QStringLiteral("注册频道未读消息处理"),
                   [&] { setupChannelUnreadWebSocketHandlers(*channelUnread); });

    // 10. The root screen over the route table, the overlay above it, toasts in the overlay.
    QWidget* root = buildRootScreen(context);
    step("root-built");
    window.setContent(root);
    auto* overlay = new OverlayHost(root);
    overlay->registerIn(context);
    ToastManager::init(*overlay);
    context.provide<RoomLeavePrompt>(std::make_unique<DialogRoomLeavePrompt>());
    if (auto* progress = context.find<JoinProgress>())
        context.provide<OnlinePlayScreen>(std::make_unique<OverlayOnlinePlayScreen>(*progress));

    // 11. After the root screen's first frame (at once when the window starts hidden): rejoin a
    // room the backend still counts the user in. Not awaited: a rejoin runs for minutes under its
    // own overlay, the start-up is done.
    if (auto* online = context.find<OnlinePlayControl>()) {
        auto init = [online] { fireAndForget(online->init(), QStringLiteral("初始化联机服务")); };
        if (window.isVisible())
            new FirstPaintWatch(*root, init);
        else
            QTimer::singleShot(0, root, init);
    }
}

} // namespace orvo
