#pragma once

#include <QWidget>

namespace orvo {

// The popup that explains every state a server card can show: a heading, a divider, then one
// row per state with its coloured chip and explanation.
class ServerStatusTooltip : public QWidget {
    Q_OBJECT
public:
    explicit ServerStatusTooltip(QWidget* parent = nullptr);
};

} // namespace orvo
