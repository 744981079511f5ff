#pragma once

#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

// A card that its subclass paints and that reacts to the pointer only inside its active area
// (the card may be smaller than the widget, which leaves room for its growth and shadow): under
// the pointer it shows the hand cursor and its hover progress runs to 1 in 150 ms on the
// ease-in-out curve, and back when the pointer leaves; a left click inside activates it.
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
    virtual QRectF activeRect() const = 0;
    virtual void activate() = 0;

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
