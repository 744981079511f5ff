#pragma once

#include "widgets/kit_drawing/line_icon.h"

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

// One choice of the picker's choice dialog: a 170 × 140 card with a thin border, a large icon,
// a title and a subtitle. While the pointer is over it the border, icon and title take the
// primary colour (over 200 ms). The highlighted card shows a small refresh mark before its title
// and its subtitle in bold primary colour.
class ImageOptionCard : public QWidget {
    Q_OBJECT
public:
    ImageOptionCard(LineIcon icon, const QString& title, const QString& subtitle, bool highlighted,
                    std::function<void()> onTap, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    bool isHovered() const { return m_hovered; }
    // Runs the card's action, as a click does.
    void tap();

    QSize sizeHint() const override { return {170, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);

    LineIcon m_icon;
    QString m_title;
    QString m_subtitle;
    bool m_highlighted;
    std::function<void()> m_onTap;
    bool m_hovered = false;
    bool m_pressed = false;
    QVariantAnimation m_hover; // 0 rest .. 1 hovered
};

} // namespace orvo
