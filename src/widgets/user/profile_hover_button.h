#pragma once

#include "widgets/user/account_icons.h"

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

// The user card's small action button: 32 × 32 with radius 4 and a 16 px icon; its fill eases
// (120 ms) from the card colour at 70 % to the theme's hover colour while the pointer is over it.
class ProfileHoverButton : public QWidget {
    Q_OBJECT
public:
    ProfileHoverButton(AccountIcon icon, std::function<void()> action, QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void animateTo(qreal value);

    AccountIcon m_icon;
    std::function<void()> m_action;
    bool m_hovered = false;
    bool m_pressed = false;
    qreal m_progress = 0.0;
    QVariantAnimation m_animation;
};

} // namespace orvo
