#pragma once

#include "widgets/card_grid_view.h"
#include "widgets/form/tinted_icon.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace orvo {

class CloudServer;

// One painted card of the server list: the server's game picture under a gradient, its icon,
// name, address and remaining days on the left; the status badge, the power buttons and the
// three resource rows on the right. Its controls are CardButtons of the list's grid.
class ServerCard {
public:
    enum Control { Address, Start, Restart, Stop, ForceStop, Cpu, Memory, Disk, Badge, Enter };
    static constexpr int kHeight = 120;

    // The controls of `server`'s card in `rect`, the whole card (Enter) last. A power button the
    // server's state does not allow is disabled.
    static QList<CardButton> buttons(const CloudServer& server, const QRect& rect);
    static QRect badgeRect(const CloudServer& server, const QRect& rect);
    // A power button is enabled when its command would be sent; force stop while "stopping" always.
    static bool isEnabled(const CloudServer& server, Control button);

    // The resource rows' texts: current use and limit.
    static QString cpuUse(const CloudServer& server);
    static QString cpuLimit(const CloudServer& server);
    static QString cpuTooltip(const CloudServer& server);
    static QString memoryUse(const CloudServer& server);
    static QString memoryLimit(const CloudServer& server);
    static QString diskUse(const CloudServer& server);
    static QString diskLimit(const CloudServer& server);
    // "已过期" + days since expiry, or "剩余天数：" + days left; the number with "天".
    static QString expiryLabel(const CloudServer& server);
    static QString expiryDays(const CloudServer& server);

    void paint(QPainter& painter, const QRect& rect, const CloudServer& server, const CardState& state);

private:
    void paintBackground(QPainter& p, const QRect& rect, const CloudServer& server);
    void paintLeft(QPainter& p, const QRect& rect, const CloudServer& server, const CardState& state);
    void paintRight(QPainter& p, const QRect& rect, const CloudServer& server, const CardState& state);
    void paintPowerButton(QPainter& p, const QRect& box, TintedIcon* icon, Control id, const QColor& color,
                          bool enabled, bool hovered);

    TintedIcon m_play;
    TintedIcon m_stop;
    TintedIcon m_power;
    TintedIcon m_chip;
    TintedIcon m_memory;
    TintedIcon m_storage;
};

} // namespace orvo
