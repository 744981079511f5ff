#pragma once

// The frame of the online-play session tests: the session over the fake backend, a push server
// on 127.0.0.1 that records the latency reports, the scripted runner with the fake node and its
// local API, the fake system commands (pings answered from a table), the fake OS layer, the LAN
// relay over UDP sockets on 127.0.0.1, and a shown window whose overlay host holds the progress
// overlay and the dialogs. Every wait is shortened.
#include "foundation/navigator.h"
#include "os/udp_datagram_sockets.h"
#include "providers/game_room_provider.h"
#include "services/api_service.h"
#include "services/game/game_broadcast_service.h"
#include "services/game/game_online_service.h"
#include "services/game/join_progress.h"
#include "services/platform/session_source.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "support/fake_backend.h"
#include "support/fake_node_api.h"
#include "support/fake_os.h"
#include "support/fake_process_runner.h"
#include "support/fake_push_server.h"
#include "support/fake_system_commands.h"
#include "support/free_port.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/game/game_loading_page.h"
#include "widgets/game/overlay_online_play_screen.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

inline const QString kRoomId = QStringLiteral("r-77");
inline const QString kNwid = QStringLiteral("8056c2e21c000077");
inline const QString kOwnerIp = QStringLiteral("10.147.17.1");
inline const QString kOwnerNode = QStringLiteral("0ddba11000");

// Where the session sent the user, with the extra object.
class RecordingNavigator final : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return locations.isEmpty() ? QString() : locations.back(); }
    void go(const QString& location, const QVariant& extra) override {
        locations << location;
        extras << extra;
    }
    QStringList locations;
    QVariantList extras;
};

// The relay's UDP sockets on 127.0.0.1, with every listener opened on record.
class ListenerRecordingSockets final : public os::DatagramSockets {
public:
    std::unique_ptr<os::DatagramListener> listen(const QString& address, quint16 port,
                                                 const QString& group) override {
        ++listens;
        return m_udp.listen(address, port, group);
    }
    void send(const QByteArray& data, const QString& address, quint16 port) override {
        m_udp.send(data, address, port);
    }
    int listens = 0;

private:
    os::UdpDatagramSockets m_udp;
};

class OnlineSessionFixture : public ::testing::Test {
protected:
    OnlineSessionFixture()
        : programData(QDir(ctx.dataDir()).filePath(QStringLiteral("program-data")).toStdWString()) {
        api = &provideApiServices(ctx.context(), backend);
        EXPECT_TRUE(pushServer.listen());
        ctx.context().mutableConfig().wsUrl = pushServer.url();
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        push->setSessionSource(SessionSource::fixed(QStringLiteral("t-1"), QStringLiteral("7")));
        runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", "7"}, {"nickname", "tester"}}}, {"token", "t-1"}}));
        push->connect();
        EXPECT_TRUE(waitUntil([&] { return push->isConnected(); }));

        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        host = new OverlayHost(window.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        window->show();
        screen = &ctx->provide<OnlinePlayScreen>(std::make_unique<OverlayOnlinePlayScreen>(progress));

        QDir().mkpath(QString::fromStdWString(programData.path()));
        const QDir folder(install.path());
        writeFile(folder.filePath(NodeControl::kNodeProgram), "node program");
        writeFile(folder.filePath(NodeControl::kBroadcastProgram), "forwarder");
        for (const QString& name : NodeControl::adapterDriverFiles())
            writeFile(folder.filePath(name), "driver " + name.toUtf8());
        runner.answer(folder.filePath(NodeControl::kBroadcastProgram),
                      FakeProcessRunner::Answer::started(777));
        commands = &ctx->provide<SystemCommands>(std::make_unique<FakeSystemCommands>());
        commands->pings.insert(kOwnerIp, 23);

        backend.setAnswer(QStringLiteral("/gameRooms/joinRoom"), FakeAnswer::okWithoutBody());
        backend.setAnswer(QStringLiteral("/gameRooms/initJoinRoom"), FakeAnswer::okWithoutBody());
        backend.setAnswer(
            QStringLiteral("/gameRooms/onReady"),
            FakeAnswer::ok(Json{{"roomKingIp", kOwnerIp}, {"zeroUid", kOwnerNode}, {"gameId", "1"}}));
        backend.setAnswer(QStringLiteral("/gameRoomUsers/exitRoom"), FakeAnswer::okWithoutBody());
        backend.setAnswer(QStringLiteral("/gameRoomChat/sendMessage"), FakeAnswer::okWithoutBody());

        timings.nodeReady = std::chrono::seconds(5);
        timings.localRequest = std::chrono::seconds(5);
        timings.ownerPing = std::chrono::milliseconds(15);
        timings.ownerConnectLimit = std::chrono::seconds(30);
        timings.firstAddressWindow = std::chrono::seconds(3);
        timings.laterAddressWindow = std::chrono::seconds(5);
        timings.beforeFailureDialog = std::chrono::milliseconds(0);

        QObject::connect(&progress, &JoinProgress::currentOperationMessageChanged,
                         [this](const QString& text) { messages << text; });
        QObject::connect(&progress, &JoinProgress::currentLoadingProgressChanged,
                         [this](double value) { progresses.push_back(value); });
        make();
    }

    ~OnlineSessionFixture() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A fresh session with the fixture's timings.
    void make() {
        GameBroadcastEndpoints endpoints;
        endpoints.games.insert(QStringLiteral("1"), GameBroadcastConfig{0, QStringLiteral("127.0.0.1")});
        endpoints.listenAddress = QStringLiteral("127.0.0.1");
        endpoints.forwardAddress = QStringLiteral("127.0.0.1");
        endpoints.forwardPort = 9;
        endpoints.virtualLanPrefix = QStringLiteral("10.147.17.");
        auto sockets = std::make_unique<ListenerRecordingSockets>();
        relaySockets = sockets.get();
        broadcast =
            std::make_unique<GameBroadcastService>(GameRoomChatApi(*api), std::move(sockets), endpoints,
                                                   [] { return QStringList{QStringLiteral("127.0.0.1")}; });
        GameOnlineService::Services services{
            *api,
            *push,
            NodeControl::Services{runner, *commands, programData, folders, ctx.clock(), progress},
            elevation,
            registry,
            room,
            *broadcast,
            [this](QString address) { return commands->pingIp(address); },
            [this]() -> std::optional<QString> { return userId; },
            [this] { return ctx->find<OnlinePlayScreen>(); },
            [this]() -> Navigator* { return &navigator; },
            [this] { ++elevatedRestarts; },
        };
        // Registered as the client registers it, so the session steps and the API client reach it.
        service = &ctx->provide<OnlinePlayControl>(
            std::make_unique<GameOnlineService>(std::move(services), timings, install.path()));
        fake = std::make_unique<FakeNodeApi>(runner, service->node().nodeProgramPath(), dataFolder());
        fake->api().setPeers({dev::NodePeer{kOwnerNode, false, true, true}});
    }

    QString dataFolder() const {
        return QDir(QString::fromStdWString(programData.path())).filePath(QStringLiteral("ZeroTier/One"));
    }

    // A node record whose local API port is free.
    static Json roomNode() {
        const int port = freeLoopbackPort();
        return Json{{"planet", {{"data", {1, 2, 3}}}},
                    {"localConf", {{"settings", {{"primaryPort", port}, {"allowTcpFallbackRelay", true}}}}}};
    }

    QCoro::Task<bool> join(bool isInit = false) {
        return service->initialize(kRoomId, roomNode(), kNwid, std::nullopt, false, isInit);
    }

    // The latency reports the push server received, as their bodies.
    std::vector<Json> latencyReports() const {
        std::vector<Json> reports;
        for (const QString& frame : pushServer.received()) {
            const Json j = parseJson(frame);
            if (j.value("type", "") == "upload_latency")
                reports.push_back(j.at("body"));
        }
        return reports;
    }

    // Confirm dialogs open now, bottom to top.
    QList<ConfirmDialog*> dialogs() const {
        QList<ConfirmDialog*> found;
        for (ModalLayer* layer : host->modalLayers())
            if (auto* dialog = qobject_cast<ConfirmDialog*>(layer->card()); dialog && !layer->isClosing())
                found << dialog;
        return found;
    }
    static QString titleOf(const ConfirmDialog* dialog) {
        return dialog->findChild<QLabel*>(QStringLiteral("title"))->text();
    }
    static QString contentOf(const ConfirmDialog* dialog) {
        return dialog->findChild<QLabel*>(QStringLiteral("content"))->text();
    }
    QStringList dialogTitles() const {
        QStringList titles;
        for (const ConfirmDialog* dialog : dialogs())
            titles << titleOf(dialog);
        return titles;
    }
    GameLoadingPage* loadingPage() const {
        for (ModalLayer* layer : host->modalLayers())
            if (auto* page = qobject_cast<GameLoadingPage*>(layer->card()); page && !layer->isClosing())
                return page;
        return nullptr;
    }

    // Whether a node the session started still runs: ending it closes its local API, letting it go
    // (released, as a leave must not do) leaves the API up.
    bool nodeRunning() const { return fake->api().isListening(); }

    TestContext ctx;
    FakeBackend backend;
    FakePushServer pushServer;
    ApiService* api = nullptr;
    WebSocketService* push = nullptr;
    std::unique_ptr<QWidget> window;
    OverlayHost* host = nullptr;
    OnlinePlayScreen* screen = nullptr;
    FakeProcessRunner runner;
    FakeSystemCommands* commands = nullptr;
    FakeProgramDataFolder programData;
    FakeFolderPreparer folders;
    FakeElevation elevation;
    FakeRegistry registry;
    JoinProgress progress;
    GameRoomProvider room;
    RecordingNavigator navigator;
    QTemporaryDir install;
    OnlinePlayTimings timings;
    ListenerRecordingSockets* relaySockets = nullptr;
    std::unique_ptr<GameBroadcastService> broadcast;
    GameOnlineService* service = nullptr;
    std::unique_ptr<FakeNodeApi> fake;
    std::optional<QString> userId = QStringLiteral("7");
    int elevatedRestarts = 0;
    QStringList messages;
    std::vector<double> progresses;
};

} // namespace orvo::test
