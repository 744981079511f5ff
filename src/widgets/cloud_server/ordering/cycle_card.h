#pragma once

#include "models/cloud_server/server_cycle.h"
#include "widgets/form/tinted_icon.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace orvo {

// The badge of a cycle's discount text: the number times ten, rounded half away from zero to one
// decimal, then "折" ("0.855" gives "8.6折"), computed in decimal so no binary rounding creeps in.
// None when the text is no decimal number or the number is not below 1.
std::optional<QString> discountBadgeText(const QString& discount);

// One billing cycle, 120 × 80: its name and, for a discount, the badge under it; framed and
// checked in the primary colour while chosen. A click reports the cycle, also when chosen.
class CycleCard : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{120, 80};

    explicit CycleCard(const ServerCycle& cycle, QWidget* parent = nullptr);

    const ServerCycle& cycle() const { return m_cycle; }
    const std::optional<QString>& badge() const { return m_badge; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }

signals:
    void clicked(const QString& cycleId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ServerCycle m_cycle;
    std::optional<QString> m_badge;
    bool m_chosen = false;
    bool m_pressed = false;
    TintedIcon m_check;
};

} // namespace orvo
