#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

// A card, row or entry that its subclass paints and that reacts to the pointer only inside its
// active area (the whole widget unless the subclass says otherwise: a card may be smaller than
// its widget, which leaves room for its growth and shadow): under the pointer it shows the hand
// cursor and its hover progress runs to 1 in 150 ms on the ease-in-out curve, and back when the
// pointer leaves; a left press and release inside activates it.
class HoverCard : public QWidget {
    Q_OBJECT
public:
    explicit HoverCard(QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 fully hovered.
    qreal hoverProgress() const;
    // Activates the card, as a click does.
    void click() { activate(); }

protected:
    virtual QRectF activeRect() const { return QRectF(rect()); }
    virtual void activate() = 0;

    // The start of a card's painting: grows the painter about the centre of `card` by `growth`
    // (a share of its size) times the hover progress, paints the card's shadow (black at 10 %,
    // blur 4, 2 down at rest; black at 20 % and blur `hoveredBlur` when hovered) and its ground
    // in `fill`, and answers the card's rounded shape.
    QPainterPath paintGrowingCard(QPainter& painter, const QRectF& card, qreal radius, qreal growth,
                                  int hoveredBlur, const QColor& fill) const;

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);

    QVariantAnimation m_hover;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace orvo
