#pragma once

#include "widgets/game/player_latency.h"

#include <QWidget>

class QVBoxLayout;

namespace orvo {

// The panel beside a member's latency cell: the latency to the owner with its level, why a
// member is not connected or relayed, and what the levels and the relay mark mean. 280 wide.
class LatencyStatusTooltip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 280;

    explicit LatencyStatusTooltip(const LatencyPanelLines& lines, QWidget* parent = nullptr);

    // Shows another member's or a newer measurement.
    void setLines(const LatencyPanelLines& lines);
    const LatencyPanelLines& lines() const { return m_lines; }
    // The texts shown, top to bottom (for checks of the content).
    QStringList texts() const;

private:
    void rebuild();

    LatencyPanelLines m_lines;
    QVBoxLayout* m_column;
    QWidget* m_body = nullptr;
};

} // namespace orvo
