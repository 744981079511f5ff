#include "demo_media.h"
#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

using namespace orvo::dev;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvo-dev-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromLatin1(
            "Development backend of the Orvo client: the API under /api, the push WebSocket, and\n"
            "development controls:\n"
            "  POST /dev/fail-next {\"path\", \"n\"}         the next n calls of an API path fail (status "
            "500)\n"
            "  POST /dev/slow {\"path\", \"bytesPerSecond\"}  answers of a path arrive at that rate (0 = "
            "normal)\n"
            "  POST /dev/push {\"userId\", \"type\", \"body\"}  sends a push message (userId empty = "
            "everyone)\n"
            "  POST /dev/push-demo {\"kind\", …}             a believable demo push: chat, session_unread, "
            "ask_unread,\n"
            "                                             channel (a member writes in 20001 and 20002; also\n"
            "                                             every 30 s while a client is connected), "
            "game_room\n"
            "                                             {\"action\": create|update|delete, \"gameId\"?,\n"
            "                                             \"roomId\"?}: another user's room appears, "
            "changes, goes\n"
            "  POST /dev/game-room/member {\"gameRoomId\", \"action\": join|leave|owner}\n"
            "                                             a simulated member comes into or leaves a "
            "room,\n"
            "                                             or the signed-in member becomes its owner\n"
            "  POST /dev/game-room/dissolve {\"gameRoomId\"?}  the owner dissolves the room (default: the "
            "demo user's)\n"
            "  POST /dev/game-room/transfer-owner {\"gameRoomId\"?, \"userId\"?}  the room gets a new owner\n"
            "                                             (default: the demo user)\n"
            "  POST /dev/game-room/kick {\"gameRoomId\"?, \"userId\"?}  the owner removes a member "
            "(default:\n"
            "                                             the demo user)\n"
            "  GET  /dev/hosting/<serverId>/<file>        a file of a hosted server, the whole path encoded\n"
            "                                             as one segment (\"%2Fserver.properties\")\n"
            "  POST /dev/hosting/reset {\"serverId\"?}      a hosted server's files as seeded again (no\n"
            "                                             serverId: every server's)\n"
            "  GET  /dev/pay/<kind>/<orderNo>             pays an order as scanning its QR code would and\n"
            "                                             pushes pay_notice; kinds: recharge, server (a\n"
            "                                             new hosted server), renew (a renewal); the pay\n"
            "                                             links are printed here\n"
            "  POST /dev/daemon/drop {\"serverId\"}          closes that hosted server's daemon connection\n"
            "  POST /dev/daemon/unreachable {\"serverId\"}   its daemon address then refuses connections\n"
            "  GET|POST /dev/signed/<resource>?expires=&token=  a signed address (a backup's download);\n"
            "                                             403 once expired or for another method or path\n"
            "  POST /dev/daemon/flood {\"serverId\", \"bytes\"}  streams that much coloured console output\n"
            "  GET  /dev/notice/<name>                    the page a demo game notice links to\n"
            "  GET  /dev/docs/post/<n>                    a page of the documentation site (ORVO_DOCS_URL)\n"
            "  GET  /dev/files/<name>                     uploaded files\n"
            "  GET  /dev/media/<kind>/<name>              demo pictures, drawn from the name:\n") +
        demoMediaHelp() +
        QStringLiteral("\nDemo account: phone 13800000000 with any password; the invitation code OVDEMO "
                       "joins a server; the redeem code %1 (once) credits one more hosted server.")
            .arg(demoCdkCode()));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("HTTP port (default 18080)."),
                                  QStringLiteral("N"), QStringLiteral("18080"));
    QCommandLineOption wsPortOption(QStringLiteral("ws-port"),
                                    QStringLiteral("Push WebSocket port (default 18081)."),
                                    QStringLiteral("M"), QStringLiteral("18081"));
    QCommandLineOption daemonPortOption(
        QStringLiteral("daemon-port"),
        QStringLiteral("Hosted servers' daemon WebSocket port (default 18082)."), QStringLiteral("D"),
        QStringLiteral("18082"));
    QCommandLineOption daemonTokenOption(
        QStringLiteral("daemon-token-seconds"),
        QStringLiteral("Lifetime of a daemon token (default 600); a short one shows the renewal."),
        QStringLiteral("S"), QStringLiteral("600"));
    QCommandLineOption updateOption(
        QStringLiteral("update-available"),
        QStringLiteral("Every version check offers a newer version, whose download is a "
                       "dummy file that the client refuses to install."));
    QCommandLineOption quietOption(
        QStringLiteral("quiet-channels"),
        QStringLiteral("The scripted channel members write only when POST /dev/push-demo asks them to."));
    QCommandLineOption inRoomOption(
        QStringLiteral("in-game-room"),
        QStringLiteral("The demo user starts as a member of the room \"生存服周末开荒，新人友好\", so the "
                       "client's start rejoins it."));
    QCommandLineOption noServersOption(
        QStringLiteral("no-cloud-servers"),
        QStringLiteral("The demo user starts without hosted servers (the empty server panel)."));
    parser.addOption(portOption);
    parser.addOption(wsPortOption);
    parser.addOption(daemonPortOption);
    parser.addOption(daemonTokenOption);
    parser.addOption(updateOption);
    parser.addOption(quietOption);
    parser.addOption(inRoomOption);
    parser.addOption(noServersOption);
    parser.process(app);

    DevBackend backend;
    QStringList flags;
    if (parser.isSet(updateOption))
        flags << QStringLiteral("--update-available");
    if (parser.isSet(quietOption))
        flags << QStringLiteral("--quiet-channels");
    if (parser.isSet(inRoomOption))
        flags << QStringLiteral("--in-game-room");
    if (parser.isSet(noServersOption))
        flags << QStringLiteral("--no-cloud-servers");
    backend.setFlags(flags);
    registerUserRoutes(backend);
    registerFileRoutes(backend);
    const QStringList hostingLines = registerHostingRoutes(backend);
    registerSysRoutes(backend);
    registerAccountRoutes(backend);
    registerWalletRoutes(backend);
    registerPushRoutes(backend);
    registerUpdateRoutes(backend);
    registerChannelRoutes(backend);
    registerGameRoutes(backend);
    registerGameRoomRoutes(backend);
    registerCloudServerRoutes(backend);
    registerDocsRoutes(backend);
    DevDaemon daemon;
    daemon.setTokenLifetime(std::chrono::seconds(std::max(2, parser.value(daemonTokenOption).toInt())));
    registerDaemonRoutes(backend, daemon);
    registerServerBackupRoutes(backend, daemon);
    registerCommandTreeRoutes(backend);
    registerMediaRoutes(backend);

    const quint16 port =
        backend.listen(parser.value(portOption).toUShort(), parser.value(wsPortOption).toUShort());
    if (port == 0 || !daemon.listen(parser.value(daemonPortOption).toUShort())) {
        std::fprintf(stderr, "orvo-dev-backend: cannot listen on the requested ports\n");
        return 1;
    }
    std::printf("orvo-dev-backend: api http://127.0.0.1:%u/api  push ws://127.0.0.1:%u/ws  daemon "
                "ws://127.0.0.1:%u/servers\n",
                backend.httpPort(), backend.wsPort(), daemon.port());
    std::printf("orvo-dev-backend: demo redeem code %s (redeems once)\n", demoCdkCode().toUtf8().constData());
    std::fflush(stdout);
    // After the address line, which the programs that start the backend read first.
    for (const QString& line : hostingLines)
        std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
