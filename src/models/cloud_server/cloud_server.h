#pragma once

#include "foundation/json.h"
#include "models/cloud_server/allocation.h"
#include "models/cloud_server/egg_info.h"
#include "models/cloud_server/nest_info.h"
#include "models/cloud_server/server_node.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace orvo {

class TerminalBuffer;
class TerminalController;

// One hosted game server of the user: what the server list sends, plus the live fields its
// daemon connection writes in place. Held as std::shared_ptr; whoever shows one keeps its id and
// looks it up again, since a list refresh replaces every record (and its terminal).
class CloudServer {
public:
    CloudServer();
    CloudServer(CloudServer&&) noexcept;
    CloudServer& operator=(CloudServer&&) noexcept;
    ~CloudServer();

    // Never fails on missing keys or number forms; an "egg" whose "dockerImages" is not a text
    // holding an object raises JsonError. An absent or unreadable "expireTime" is `now` + 30 days.
    static CloudServer fromJson(const Json& j, const QDateTime& now);
    static CloudServer fromJson(const Json& j) { return fromJson(j, QDateTime::currentDateTime()); }
    // The expiry under "expiresAt"; neither the package fields nor the live fields.
    Json toJson() const;
    QString toString() const;

    // The running state as the daemon reports it ("connecting" and "error" from the
    // connection); none clears title and colour.
    void setRunningStatus(const std::optional<QString>& value);
    void setStatus(const QString& value);
    void clearStatus();
    QString getStatusTitle() const;
    QString getDisplayStatusTitle() const;
    // The running state's colour, else the panel status's, else grey.
    QColor getDisplayStatusColor() const;

    // Creates the terminal and its controller when missing, then hides the cursor.
    void initTerminal();
    // One line of console output (ANSI sequences allowed), followed by CR LF.
    void addConsoleMessage(const QString& text);
    TerminalBuffer* terminal() const { return m_terminal.get(); }
    TerminalController* terminalController() const { return m_terminalController.get(); }

    QString id;
    QString nodeId;
    QString name;
    std::optional<QString> status;
    qint64 memory = 0; // MB
    qint64 disk = 0;   // MB
    qint64 io = 0;
    qint64 cpu = 0; // hundredths of a core
    QString startup;
    qint64 allocationLimit = 0;
    qint64 databaseLimit = 0;
    qint64 backupLimit = 0;
    QDateTime expireTime;
    qint64 autoRenew = 0;
    QString state;
    Allocation allocation;
    NestInfo nest;
    qint64 expireDay = 0;
    QString addrPort;
    std::optional<QString> installStatus;
    QString cycleName;
    QString image;
    QString sftpUsername;
    QString serverCycleId;
    std::optional<EggInfo> egg;
    QString packageType;
    QString eggId;
    QString integrationId;
    Node node;

    // Live fields, never read from or written to JSON.
    bool isAuthenticated = false;
    std::optional<qint64> liveUptime; // milliseconds
    std::optional<double> liveCpu;    // percent of one core
    std::optional<qint64> liveMemoryBytes;
    std::optional<qint64> liveDiskBytes;
    std::optional<qint64> liveRxBytes;
    std::optional<qint64> liveTxBytes;
    std::optional<QString> runningStatus;
    std::optional<QString> runningStatusTitle;
    std::optional<QColor> runningStatusColor;
    std::optional<QString> statusTitle;
    std::optional<QColor> statusColor;

private:
    // The terminal and its controller, where missing.
    void createTerminal();

    std::unique_ptr<TerminalBuffer> m_terminal;
    std::unique_ptr<TerminalController> m_terminalController;
};

} // namespace orvo
