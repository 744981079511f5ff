#pragma once

#include "widgets/card_box.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace orvo {

class CloudServer;
class CustomTooltip;
class ResourceProgressBar;
class ServerButtons;
class ServerStatusChip;
class ThemedLabel;

// The dashboard's information card: status chip and power buttons, then name, address (a click
// copies it), expiry, running time and the CPU, memory and disk use against the limits. It is
// built once and follows the server in place (setServer on each store notice); a server unknown
// to the store shows "服务器数据不可用".
class ServerInfoCard : public CardBox {
    Q_OBJECT
public:
    static constexpr int kHeight = 280;

    explicit ServerInfoCard(const QString& serverId, QWidget* parent = nullptr);

    // The record, or null when the store does not know the server.
    void setServer(const CloudServer* server);

    bool showsServer() const;
    QString value(const QString& label) const;
    QLabel* addressLabel() const { return m_address; }
    ServerStatusChip* statusChip() const { return m_chip; }
    ServerButtons* buttons() const { return m_buttons; }
    ResourceProgressBar* bar(int row) const { return m_bars[row]; }
    CustomTooltip* usageTooltip(int row) const { return m_tips[row]; }
    void copyAddress();

private:
    QLabel* addInfoRow(QVBoxLayout* column, const QString& label, QWidget* valueWidget = nullptr);

    QString m_serverId;
    QString m_addressText;
    QStackedLayout* m_stack;
    ServerStatusChip* m_chip;
    ServerButtons* m_buttons = nullptr;
    QHBoxLayout* m_statusRow;
    QList<std::pair<QString, QLabel*>> m_values;
    QLabel* m_address;
    QLabel* m_usage[3];
    ResourceProgressBar* m_bars[3];
    CustomTooltip* m_tips[3];
};

} // namespace orvo
