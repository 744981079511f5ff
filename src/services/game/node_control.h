#pragma once

#include "foundation/json.h"
#include "os/process_runner.h"
#include "services/game/node_api_answers.h"
#include "services/game/online_play_timings.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace orvo {

class Clock;
class JoinProgress;
class NodeOutputWatch;
class SystemCommands;

namespace os {
class FolderPreparer;
class ProgramDataFolder;
} // namespace os

// The network node of online play, an outside program: its data folder, its process and its
// local API on 127.0.0.1. Owned by the online-play session, which calls these steps in its order.
// Failures are ClientErrors with the user's texts (the start's time-out marked plain); a failure
// of the local API's transport is the HttpError of the request.
//
// The node program, the broadcast forwarder and the adapter driver files are taken only from the
// program folder given here, which the session takes from the install folder: an elevated client
// must never start or install what someone placed in its working folder. The node's token lives
// in this object only; neither it nor the local API traffic reaches a diagnostic line.
class NodeControl : public QObject {
    Q_OBJECT
public:
    struct Services {
        ProcessRunner& runner;
        SystemCommands& commands;
        const os::ProgramDataFolder& programData;
        os::FolderPreparer& folders;
        Clock& clock;
        JoinProgress& progress;
    };

    static inline const QString kNodeProgram = QStringLiteral("orvo-network_x64.exe");
    static inline const QString kBroadcastProgram = QStringLiteral("WinIPBroadcast.exe");
    static const QStringList& adapterDriverFiles();

    // "data/assets/zerotier" beside the client's executable, where packaging puts the node.
    static QString installedProgramFolder();

    NodeControl(Services services, OnlinePlayTimings timings, QString programFolder,
                QObject* parent = nullptr);
    ~NodeControl() override;

    QString nodeProgramPath() const;
    QString broadcastProgramPath() const;
    // The node's data folder: "ZeroTier" and "One" in the program-data folder.
    QString dataFolder() const;
    QString localConfPath() const;

    // Prepares the data folder for the room's node record (null: none) and sets the primary port.
    QCoro::Task<> savePlanetData(Json record, bool forceTcpRelay);
    // Stops a running node, removes old adapters, starts the node and reads its token.
    QCoro::Task<> startZeroTierNode();
    // Stops every running node program; never fails.
    QCoro::Task<> killExistingOrvoNetwork();
    // Removes the node's virtual adapters; a removal that fails shows a warning and is no failure.
    QCoro::Task<> removeAllTap();

    QCoro::Task<Json> getNetworks();
    QCoro::Task<> leaveAllNetworks();
    QCoro::Task<> leaveNetwork(QString nwid);
    QCoro::Task<> joinZeroTierNetwork(QString nwid);
    QCoro::Task<QString> getZeroTierId();
    // Whether the owner's node is reached over a direct path; never fails.
    QCoro::Task<bool> checkDirectConnection(QString ownerAddress);
    // Whether the node's local API answers "/status" with 200; never fails.
    QCoro::Task<bool> isNodeAnswering();

    std::optional<int> primaryPort() const { return m_primaryPort; }
    // The process id of the node this object started, also after a start that timed out.
    std::optional<qint64> nodeProcessId() const;
    bool hasToken() const { return m_token.has_value(); }

    // Ends the node this object started.
    void endNode();
    // Forgets the port, the token and the node process (without ending it) and replaces the
    // local API client by a fresh one: the end of a leave.
    void reset();

private:
    QCoro::Task<NodeApiAnswer> request(QByteArray verb, QString path);
    // Runs the node program to completion with a helper's arguments; ProcessError past `timeout`.
    QCoro::Task<ProcessResult> runNode(QStringList arguments, std::chrono::milliseconds timeout);
    QString prepareDataFolder();
    QCoro::Task<int> freePort(int configured);
    void writeDriverFiles(const QString& folder) const;
    // Lets go of the node's process (it runs on) and of a start that waits for it.
    void forgetNode();

    Services m_services;
    OnlinePlayTimings m_timings;
    QString m_programFolder;
    QString m_dataFolder;

    std::shared_ptr<QNetworkAccessManager> m_client;
    std::optional<int> m_primaryPort;
    std::optional<QString> m_token;
    std::unique_ptr<KeptProcess> m_node;
    // Shared with a start that waits on it, so that forgetting the node never pulls it away.
    std::shared_ptr<NodeOutputWatch> m_watch;
};

} // namespace orvo
