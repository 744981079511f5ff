#pragma once

#include <QList>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// A list page while it loads: cards shaped like its list cards (a 40 px disc, columns of a
// 70 × 12 label bar above a value bar 16 px high, round buttons at the end), the shapes drawn in
// the divider colour at 60 % under one shimmer between two fixed light greys (the same in every
// theme).
class ListCardSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 80;
    static constexpr QRgb kShimmerBase = 0xFFE0E0E0;
    static constexpr QRgb kShimmerHighlight = 0xFFF5F5F5;

    struct Shape {
        int cards = 3;
        QList<int> valueWidths; // one column per entry
        int buttons = 0;        // 32 px discs, 8 px apart
    };

    ListCardSkeleton(Shape shape, QWidget* parent);

    PlaceholderAnimation* animation() const { return m_animation; }
    int cardCount() const { return m_shape.cards; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
    PlaceholderAnimation* m_animation;
};

} // namespace orvo
