#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

// An entry of the role-assignment dialog: its content in a box of a fixed height and inset with
// rounded corners, tinted with the divider colour at half opacity (eased in over 200 ms) while
// the pointer is over it. A click runs its action; disabled, it shows the plain cursor, ignores
// clicks and is never tinted.
class RoleHoverContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 200;

    RoleHoverContainer(QWidget* content, std::function<void()> onTap, int horizontalInset = 12,
                       int height = 40, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    void setDisabled(bool disabled);
    bool isDisabled() const { return m_disabled; }
    bool isHovered() const { return m_hovered; }
    // 0..1: how far the tint is eased in now.
    qreal tint() const { return m_tint; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void animate();

    QWidget* m_content;
    std::function<void()> m_onTap;
    bool m_disabled = false;
    bool m_hovered = false;
    qreal m_tint = 0;
    QVariantAnimation m_animation;
};

} // namespace orvo
