#pragma once

#include "models/cloud_server/processor_node.h"

#include <QWidget>

namespace orvo {

// One processor node in the node strip: its name in one line (cut with an ellipsis), 120 to 180
// wide. The chosen chip is filled with the primary colour and names the node in white bold; the
// others are cards outlined in the divider colour at 50 %. A click reports the chip while it is
// enabled for taps.
class NodeChip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 120;
    static constexpr int kMaxWidth = 180;

    explicit NodeChip(const ProcessorNode& node, QWidget* parent = nullptr);

    const ProcessorNode& node() const { return m_node; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    void setTappable(bool tappable);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont nameFont() const;

    ProcessorNode m_node;
    bool m_chosen = false;
    bool m_tappable = true;
    bool m_pressed = false;
};

} // namespace orvo
