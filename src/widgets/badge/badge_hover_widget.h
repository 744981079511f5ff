#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <chrono>

namespace orvo {

// The hover helper of the badge widgets: knows whether the pointer is over it, eases a hover
// progress from 0 to 1 and back for its painting, and reports left clicks. Named apart from the
// chat's hover helper, which is another component.
class BadgeHoverWidget : public QWidget {
    Q_OBJECT
public:
    explicit BadgeHoverWidget(std::chrono::milliseconds duration = std::chrono::milliseconds(150),
                              QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 while hovered, in between while easing.
    qreal hoverProgress() const { return m_progress; }

signals:
    void hoveredChanged(bool hovered);
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);

    bool m_hovered = false;
    bool m_pressed = false;
    qreal m_progress = 0.0;
    QVariantAnimation m_animation;
};

} // namespace orvo
