#pragma once

#include "widgets/popup/popup_overlay.h"

#include <QColor>
#include <QString>

namespace orvo {

class CloudServer;

// A server's status as a chip (its display title in 11 px type in the status colour, on that
// colour at 10 % with a 1 px frame of it); pointing at it opens the status explanation beside it.
class ServerStatusChip : public PopupOverlay {
    Q_OBJECT
public:
    ServerStatusChip(PopupDirection direction, QPoint offset, QWidget* parent = nullptr);

    void setServer(const CloudServer& server);
    QString title() const;
    QColor color() const;
};

} // namespace orvo
