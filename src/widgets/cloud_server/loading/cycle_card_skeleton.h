#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// One billing cycle card while the cycles load: the card outlined in the divider colour at
// 50 %, with two left-aligned bars in the divider colour at p.
class CycleCardSkeleton : public QWidget {
    Q_OBJECT
public:
    CycleCardSkeleton(int width, int height, QWidget* parent = nullptr);

    PlaceholderAnimation& pulse() const { return *m_pulse; }
    qreal barOpacity() const;

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_size;
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
