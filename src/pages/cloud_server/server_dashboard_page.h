#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

class ConsoleCard;
class DashboardBackdrop;
class DashboardGameChip;
class CpuUsageCard;
class MemoryUsageCard;
class NetworkUsageCard;
class ServerInfoCard;
class UpdateCoalescer;

// A server's landing page: its name and game over the game's darkened picture, the information
// and console cards side by side and the three resource charts, on one scrolling column. It
// makes no request of its own; everything follows the store once per event-loop turn.
class ServerDashboardPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerDashboardPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerDashboardPage() override;

    QString serverId() const { return m_serverId; }
    QString headerName() const;
    QString headerGame() const;
    ServerInfoCard* infoCard() const { return m_info; }
    ConsoleCard* consoleCard() const { return m_console; }
    CpuUsageCard* cpuCard() const { return m_cpu; }
    MemoryUsageCard* memoryCard() const { return m_memory; }
    NetworkUsageCard* networkCard() const { return m_network; }

private:
    void rebuild();

    QString m_serverId;
    DashboardBackdrop* m_backdrop;
    QLabel* m_name;
    DashboardGameChip* m_game;
    ServerInfoCard* m_info;
    ConsoleCard* m_console;
    CpuUsageCard* m_cpu;
    MemoryUsageCard* m_memory;
    NetworkUsageCard* m_network;
    UpdateCoalescer* m_updates;
};

} // namespace orvo
