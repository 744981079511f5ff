#pragma once

#include "widgets/form/tinted_icon.h"

#include <QPoint>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>

namespace orvo {

class CustomTooltip;

// One entry of the navigation menu: a 72 × 56 row with a 48 px rounded tile holding its icon (an
// SVG tinted with the icon colour, or a custom component shown as it is), the selection bar at
// the left edge, the unread badge at the top right and the label as a hover hint.
class MenuItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 72;
    static constexpr int kHeight = 56; // a 48 px row with 4 px above and below
    static constexpr int kTile = 48;
    static constexpr int kIconSize = 26;

    MenuItem(QString label, QIcon icon, QWidget* parent = nullptr);
    // The entry shows `customIcon` (it takes ownership) in its tile, untinted.
    MenuItem(QString label, QWidget* customIcon, QWidget* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    void setIcon(const QIcon& icon);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    std::optional<int> badgeCount() const { return m_badge; }
    void setBadgeCount(std::optional<int> count);
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    // Runs on a right-button press with the pointer's position in window coordinates.
    void setOnSecondaryTap(std::function<void(QPoint)> onSecondaryTap) {
        m_onSecondaryTap = std::move(onSecondaryTap);
    }

    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    QWidget* customIcon() const { return m_custom; }
    // The hover hint around the entry, when the menu wrapped it in one (see wrapInTooltip).
    CustomTooltip* tooltip() const;
    // Wraps the entry in its hover hint, 24 px below it; the caller places the returned widget.
    QWidget* wrapInTooltip();
    QSize sizeHint() const override { return {kWidth, kHeight}; }
    // The tile's box inside the entry.
    static QRect tileRect() { return {(kWidth - kTile) / 2, 4, kTile, kTile}; }

    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void init();
    void setHovered(bool hovered);
    QColor iconColor() const;
    void placeCustomIcon();

    QString m_label;
    TintedIcon m_icon;
    QPointer<QWidget> m_custom;
    QWidget* m_badgeLayer = nullptr;
    bool m_selected = false;
    std::optional<int> m_badge;
    std::function<void()> m_onTap;
    std::function<void(QPoint)> m_onSecondaryTap;
    bool m_hovered = false;
    bool m_pressed = false;
    qreal m_scale = 1.0;
    QVariantAnimation m_scaleAnimation;
};

} // namespace orvo
