#pragma once

#include <QSize>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The node strip while the nodes load: a row of chips, each followed by 12 px, left-aligned and
// vertically centred, cut at the right edge. A chip is filled with the page background at p − 0.1
// and outlined in the divider colour at p, with a centred bar in the secondary text colour at
// p − 0.3 (p: the pulse).
class ProcessorNodeSkeleton : public QWidget {
    Q_OBJECT
public:
    ProcessorNodeSkeleton(int chips, QSize chipSize, QWidget* parent = nullptr);

    PlaceholderAnimation& pulse() const { return *m_pulse; }
    qreal chipFillOpacity() const;
    qreal barOpacity() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_chips;
    QSize m_chip;
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
