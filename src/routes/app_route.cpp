#include "routes/app_route.h"

#include "app/app_context.h"
#include "foundation/router/route_match.h"
#include "foundation/router/router.h"
#include "pages/app_shell.h"
#include "pages/channel/channel_invite_page.h"
#include "pages/channel/channel_page.h"
#include "pages/channel/hot_channel_page.h"
#include "pages/channel/text_channel_page.h"
#include "pages/cloud_server/cloud_server_page.h"
#include "pages/cloud_server/dst_settings_page.h"
#include "pages/cloud_server/select_game_page.h"
#include "pages/cloud_server/select_package_page.h"
#include "pages/cloud_server/server_console_page.h"
#include "pages/cloud_server/server_dashboard_page.h"
#include "pages/cloud_server/server_files_page.h"
#include "pages/cloud_server/server_game_settings_page.h"
#include "pages/cloud_server/server_launch_settings_page.h"
#include "pages/cloud_server/server_manage/backup/server_backup_page.h"
#include "pages/cloud_server/server_manage/database/server_database_page.h"
#include "pages/cloud_server/server_manage/server_manage_page.h"
#include "pages/cloud_server/server_manage/server_port_page.h"
#include "pages/cloud_server/server_manage/tutorial_page.h"
#include "pages/cloud_server/server_reinstall_page.h"
#include "pages/cloud_server/server_renewal_page.h"
#include "pages/cloud_server/server_upgrade_page.h"
#include "pages/cloud_server/workshop_page.h"
#include "pages/friend/add_friend_page.h"
#include "pages/friend/all_friend_page.h"
#include "pages/friend/black_list_page.h"
#include "pages/friend/friend_info_page.h"
#include "pages/friend/friend_page.h"
#include "pages/friend/friend_request_page.h"
#include "pages/friend/online_friend_page.h"
#include "pages/friend/session_item_page.h"
#include "pages/frp/frp_page.h"
#include "pages/games/category_game_page.h"
#include "pages/games/game_page.h"
#include "pages/games/game_rooms_page.h"
#include "pages/games/hot_game_page.h"
#include "pages/games/room_detail_page.h"
#include "pages/login_page/login_page.h"
#include "pages/store/store_page.h"
#include "providers/cloud_server_provider.h"
#include "routes/auth_guard.h"
#include "routes/route_observer.h"
#include "routes/texts.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace orvo {

namespace {

QString text(const char* s) {
    return QString::fromUtf8(s);
}

// The extra object as a map; anything else (none included) reads as the empty map, so a caller
// that forgets the extra gets the defaults rather than a broken page.
QVariantMap extraMap(const QVariant& extra) {
    if (extra.metaType() == QMetaType::fromType<QVariantMap>())
        return extra.toMap();
    if (extra.metaType() == QMetaType::fromType<QVariantHash>()) {
        QVariantMap map;
        const QVariantHash hash = extra.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    return {};
}

// A text entry of the extra map; nothing when absent or null.
std::optional<QString> extraText(const QVariantMap& map, const QString& key) {
    const auto it = map.find(key);
    if (it == map.end() || it->isNull() || !it->canConvert<QString>())
        return std::nullopt;
    return it->toString();
}

// The conversation record belongs to the friends screens; it is recognised by its registered type
// so the table hands it on untouched and drops anything else.
QVariant friendSessionOf(const QVariant& extra) {
    if (extra.isValid() && qstrcmp(extra.metaType().name(), "orvo::FriendSession") == 0)
        return extra;
    return {};
}

// A back action that outlives neither the router nor the page.
std::function<void()> routerAction(Router* router, std::function<void(Router&)> action) {
    return [r = QPointer<Router>(router), action = std::move(action)] {
        if (r)
            action(*r);
    };
}

template <class Page> PageBuilder serverPage() {
    return [](const RouteState& s) -> QWidget* { return new Page(s.param(QStringLiteral("serverId"))); };
}

template <class Page> PageBuilder plainPage() {
    return [](const RouteState&) -> QWidget* { return new Page; };
}

Redirect redirectTo(QString location) {
    return [location = std::move(location)](const RouteState&) -> std::optional<QString> { return location; };
}

std::vector<Route> friendRoutes() {
    auto tab = [](const char* path, PageBuilder build, const char* name) {
        return Route::page(QString::fromUtf8(path), std::move(build)).named(text(name));
    };
    return {
        Route::shell(
            [](const RouteState& s, QWidget* child) -> QWidget* {
                auto* page = new FriendPage(child);
                page->setSelectedSessionId(s.param(QStringLiteral("sessionId")));
                return page;
            },
            {
                Route::page(
                    QStringLiteral("/friend"),
                    [](const RouteState&) -> QWidget* {
                        auto* empty = new QWidget;
                        empty->setObjectName(QStringLiteral("friendPlaceholder"));
                        return empty;
                    },
                    {
                        Route::shell(
                            [](const RouteState& s, QWidget* child) -> QWidget* {
                                return new FriendInfoPage(child, _getTabFromPath(s.matchedLocation));
                            },
                            {
                                tab("friend-info/online", plainPage<OnlineFriendPage>(), "OnlineFriendPage"),
                                tab("friend-info/all", plainPage<AllFriendPage>(), "AllFriendPage"),
                                tab("friend-info/request", plainPage<FriendRequestPage>(),
                                    "FriendRequestPage"),
                                tab("friend-info/blacklist", plainPage<BlackListPage>(), "BlackListPage"),
                                tab("friend-info/add", plainPage<AddFriendPage>(), "AddFriendPage"),
                            })
                            .named(QStringLiteral("FriendInfoPage"))
                            .updatedBy([](QWidget* page, const RouteState& s) {
                                static_cast<FriendInfoPage*>(page)->setActiveTab(
                                    _getTabFromPath(s.matchedLocation));
                            }),
                        Route::page(QStringLiteral("session-item/:sessionId"),
                                    [](const RouteState& s) -> QWidget* {
                                        return new SessionItemPage(s.param(QStringLiteral("sessionId")),
                                                                   friendSessionOf(s.extra));
                                    })
                            .named(QStringLiteral("SessionItemPage"))
                            .keyedBy(
                                [](const RouteState& s) { return s.param(QStringLiteral("sessionId")); }),
                        Route::redirect(QStringLiteral("friend-info"), redirectTo(text(kHomeLocation))),
                    })
                    .named(QStringLiteral("friendPlaceholder")),
            })
            .named(QStringLiteral("FriendPage"))
            .updatedBy([](QWidget* page, const RouteState& s) {
                static_cast<FriendPage*>(page)->setSelectedSessionId(s.param(QStringLiteral("sessionId")));
            }),
    };
}

Route cloudServerRoute() {
    auto manage = [](const char* page, PageBuilder build, const char* name) {
        return Route::page(QStringLiteral("manage/:serverId/") + text(page), std::move(build))
            .named(text(name));
    };
    return Route::page(
               QStringLiteral("/cloud-server"), plainPage<CloudServerPage>(),
               {
                   Route::page(QStringLiteral("select-game"),
                               [](const RouteState& s) -> QWidget* {
                                   return new SelectGamePage(
                                       routerAction(s.router, [](Router& r) { r.pop(); }));
                               })
                       .named(QStringLiteral("SelectGamePage")),
                   Route::page(QStringLiteral("select-package/:gameId/:gameName"),
                               [](const RouteState& s) -> QWidget* {
                                   return new SelectPackagePage(
                                       s.param(QStringLiteral("gameId")), s.param(QStringLiteral("gameName")),
                                       routerAction(s.router, [](Router& r) {
                                           r.go(QStringLiteral("/cloud-server/select-game"));
                                       }));
                               })
                       .named(QStringLiteral("SelectPackagePage")),
                   Route::shell(
                       [](const RouteState& s, QWidget* child) -> QWidget* {
                           auto* page = new ServerManagePage(s.param(QStringLiteral("serverId")), child);
                           page->setLocation(s.matchedLocation);
                           return page;
                       },
                       {
                           Route::redirect(QStringLiteral("manage/:serverId"),
                                           [](const RouteState& s) -> std::optional<QString> {
                                               return QStringLiteral("/cloud-server/manage/") +
                                                      encodePathSegment(s.param(QStringLiteral("serverId"))) +
                                                      QStringLiteral("/dashboard");
                                           }),
                           manage("dashboard", serverPage<ServerDashboardPage>(), "ServerDashboardPage"),
                           manage("console", serverPage<ServerConsolePage>(), "ServerConsolePage"),
                           manage("files", serverPage<ServerFilesPage>(), "ServerFilesPage"),
                           manage("workshop", serverPage<WorkshopPage>(), "WorkshopPage"),
                           manage("database", serverPage<ServerDatabasePage>(), "ServerDatabasePage"),
                           manage("backup", serverPage<ServerBackupPage>(), "ServerBackupPage"),
                           manage("port", serverPage<ServerPortPage>(), "ServerPortPage"),
                           manage("launch-settings", serverPage<ServerLaunchSettingsPage>(),
                                  "ServerLaunchSettingsPage"),
                           manage("game-settings", serverPage<ServerGameSettingsPage>(),
                                  "ServerGameSettingsPage"),
                           manage("dst-settings", serverPage<DSTSettingsPage>(), "DSTSettingsPage"),
                           manage("reinstall", serverPage<ServerReinstallPage>(), "ServerReinstallPage"),
                           manage("tutorial", plainPage<TutorialPage>(), "TutorialPage"),
                           manage("upgrade", serverPage<ServerUpgradePage>(), "ServerUpgradePage"),
                           manage("renewal", serverPage<ServerRenewalPage>(), "ServerRenewalPage"),
                       })
                       .named(QStringLiteral("ServerManagePage"))
                       .keyedBy([](const RouteState& s) { return s.param(QStringLiteral("serverId")); })
                       .updatedBy([](QWidget* page, const RouteState& s) {
                           static_cast<ServerManagePage*>(page)->setLocation(s.matchedLocation);
                       }),
               })
        .named(QStringLiteral("CloudServerPage"));
}

Route gameHallRoute() {
    // The pages read their class name and search text from the extra map, so those are part of
    // the page's identity: another search builds a fresh page.
    return Route::shell(
               [](const RouteState& s, QWidget* child) -> QWidget* {
                   return new GamePage(_getCategoryFromPath(s.matchedLocation), child);
               },
               {
                   Route::page(QStringLiteral("/games/:classId"),
                               [](const RouteState& s) -> QWidget* {
                                   const QVariantMap extra = extraMap(s.extra);
                                   const QString classId = s.param(QStringLiteral("classId"));
                                   const QString className =
                                       extraText(extra, QStringLiteral("className")).value_or(QString());
                                   if (classId == u"hot-game")
                                       return new HotGamePage(className);
                                   return new CategoryGamePage(classId, className,
                                                               extraText(extra, QStringLiteral("search")));
                               })
                       .named(QStringLiteral("GameClassPage"))
                       .keyedBy([](const RouteState& s) {
                           const QVariantMap extra = extraMap(s.extra);
                           return s.matchedLocation + u'\n' +
                                  extraText(extra, QStringLiteral("className")).value_or(QString()) + u'\n' +
                                  extraText(extra, QStringLiteral("search")).value_or(QStringLiteral("\x01"));
                       }),
               })
        .named(QStringLiteral("GamePage"))
        .updatedBy([](QWidget* page, const RouteState& s) {
            static_cast<GamePage*>(page)->setCategory(_getCategoryFromPath(s.matchedLocation));
        });
}

struct GameRoomsArguments {
    QString gameTitle;
    QString gameClassId;
    QString gameClassName;
};

GameRoomsArguments gameRoomsArguments(const RouteState& s) {
    const QVariantMap extra = extraMap(s.extra);
    return {extraText(extra, QStringLiteral("gameTitle")).value_or(text(route_texts::kUnknownGame)),
            extraText(extra, QStringLiteral("gameClassId")).value_or(QString()),
            extraText(extra, QStringLiteral("gameClassName")).value_or(QString())};
}

Route channelRoute() {
    return Route::shell(
               [](const RouteState& s, QWidget* child) -> QWidget* {
                   return new ChannelPage(s.param(QStringLiteral("channelId")),
                                          s.hasParam(QStringLiteral("subChannel"))
                                              ? std::optional<QString>(s.param(QStringLiteral("subChannel")))
                                              : std::nullopt,
                                          child);
               },
               {
                   Route::redirect(QStringLiteral("/channel/:channelId"),
                                   [](const RouteState& s) -> std::optional<QString> {
                                       return QStringLiteral("/channel/") +
                                              encodePathSegment(s.param(QStringLiteral("channelId"))) + u'/';
                                   }),
                   // A location with the channel alone ends in "/": the sub-channel is then empty and
                   // the channel page opens the channel's default one.
                   Route::page(QStringLiteral("/channel/:channelId/:subChannel"),
                               [](const RouteState& s) -> QWidget* {
                                   return new TextChannelPage(s.param(QStringLiteral("channelId")),
                                                              s.param(QStringLiteral("subChannel")));
                               })
                       .named(QStringLiteral("TextChannelPage"))
                       .acceptingEmptyLastParameter()
                       // One page per server: another sub-channel updates it in place.
                       .keyedBy([](const RouteState& s) { return s.param(QStringLiteral("channelId")); })
                       .updatedBy([](QWidget* page, const RouteState& s) {
                           static_cast<TextChannelPage*>(page)->setChannel(
                               s.param(QStringLiteral("channelId")), s.param(QStringLiteral("subChannel")));
                       }),
               })
        .named(QStringLiteral("ChannelPage"))
        .keyedBy([](const RouteState& s) { return s.param(QStringLiteral("channelId")); })
        .updatedBy([](QWidget* page, const RouteState& s) {
            static_cast<ChannelPage*>(page)->setSubChannel(
                s.hasParam(QStringLiteral("subChannel"))
                    ? std::optional<QString>(s.param(QStringLiteral("subChannel")))
                    : std::nullopt);
        });
}

std::vector<Route> shellChildren() {
    std::vector<Route> routes = friendRoutes();
    routes.push_back(
        Route::page(QStringLiteral("/hot-channel"), plainPage<HotChannelPage>()).named("HotChannelPage"));
    routes.push_back(
        Route::page(QStringLiteral("/frp"), plainPage<FrpPage>()).named(QStringLiteral("FrpPage")));
    routes.push_back(cloudServerRoute());
    routes.push_back(gameHallRoute());
    routes.push_back(
        Route::page(QStringLiteral("/games/rooms/:gameId"),
                    [](const RouteState& s) -> QWidget* {
                        const GameRoomsArguments a = gameRoomsArguments(s);
                        return new GameRoomsPage(s.param(QStringLiteral("gameId")), a.gameTitle,
                                                 a.gameClassId, a.gameClassName);
                    })
            .named(QStringLiteral("GameRoomsPage"))
            .keyedBy([](const RouteState& s) {
                const GameRoomsArguments a = gameRoomsArguments(s);
                return QStringList{s.matchedLocation, a.gameTitle, a.gameClassId, a.gameClassName}.join(
                    u'\n');
            }));
    routes.push_back(
        Route::page(QStringLiteral("/games/room-detail/:roomId"), [](const RouteState& s) -> QWidget* {
            return new RoomDetailPage(s.param(QStringLiteral("roomId")));
        }).named(QStringLiteral("RoomDetailPage")));
    routes.push_back(channelRoute());
    routes.push_back(Route::page(QStringLiteral("/store"), [](const RouteState& s) -> QWidget* {
                         return new StorePage(s.extra);
                     }).named(QStringLiteral("StorePage")));
    return routes;
}

} // namespace

QString _getTabFromPath(const QString& path) {
    static const char* const tabs[] = {"online", "all", "request", "blacklist", "add"};
    for (const char* tab : tabs)
        if (path.contains(u'/' + text(tab)))
            return text(tab);
    return QStringLiteral("online");
}

QString _getCategoryFromPath(const QString& path) {
    if (path.contains(u"/hot-game"))
        return QStringLiteral("hot-game");
    static const QRegularExpression category(QStringLiteral("/games/([^/]+)"));
    const QRegularExpressionMatch m = category.match(path);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("hot-game");
}

std::vector<Route> appRoutes() {
    std::vector<Route> routes;
    routes.push_back(Route::redirect(QStringLiteral("/"), redirectTo(text(kLoginLocation))));
    // "/login?channelCode=…" joins that channel on the way in.
    routes.push_back(Route::page(QStringLiteral("/login"), [](const RouteState& s) -> QWidget* {
                         return new LoginPage(QUrlQuery(s.query).queryItemValue(QStringLiteral("channelCode"),
                                                                                QUrl::FullyDecoded));
                     }).named(QStringLiteral("LoginPage")));
    routes.push_back(Route::page(QStringLiteral("/invite/:code"), [](const RouteState& s) -> QWidget* {
                         return new ChannelInvitePage(s.param(QStringLiteral("code")));
                     }).named(QStringLiteral("ChannelInvitePage")));
    routes.push_back(
        Route::shell([](const RouteState& s,
                        QWidget* child) -> QWidget* { return new AppShell(s.matchedLocation, child); },
                     shellChildren())
            .named(QStringLiteral("AppShell"))
            .updatedBy([](QWidget* page, const RouteState& s) {
                static_cast<AppShell*>(page)->setLocation(s.matchedLocation);
            }));
    return routes;
}

std::unique_ptr<Router> createAppRouter(Redirect guard) {
    return std::make_unique<Router>(appRoutes(), std::move(guard), Router::Options{});
}

std::unique_ptr<Router> createAppRouter() {
    return createAppRouter(&AuthGuard::guard);
}

Router& installAppRouter(AppContext& context) {
    if (auto* existing = dynamic_cast<Router*>(context.find<Navigator>()))
        return *existing;
    if (!context.has<CloudServerProvider>())
        context.provide<CloudServerProvider>(std::make_unique<CloudServerProvider>());
    Router& router = context.provide<Navigator>(createAppRouter());
    setupRouteObserver(router, context.get<CloudServerProvider>());
    return router;
}

Router& appRouter() {
    if (auto* router = dynamic_cast<Router*>(AppContext::current().find<Navigator>()))
        return *router;
    throw std::logic_error("no router is registered");
}

} // namespace orvo
