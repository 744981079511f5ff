#pragma once

#include "widgets/form/tinted_icon.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvo {

// A small labelled button outlined in its colour: the icon (14) and the label (12) in that colour,
// filled with it and drawn white while the pointer is over it. Without an action it is disabled:
// no hover, no hand pointer, clicks ignored.
class HoverButton : public QWidget {
    Q_OBJECT
public:
    HoverButton(QString label, QColor color, QIcon icon, std::function<void()> action = {},
                QWidget* parent = nullptr);

    QString label() const { return m_label; }
    QColor color() const { return m_color; }
    bool isHovered() const { return m_hovered; }
    bool hasAction() const { return static_cast<bool>(m_action); }
    void setLabel(const QString& label);
    void setColor(const QColor& color);
    void setIcon(const QIcon& icon);
    void setAction(std::function<void()> action);
    // Runs the action as a click does (nothing without one).
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);
    QFont labelFont() const;

    QString m_label;
    QColor m_color;
    TintedIcon m_icon;
    std::function<void()> m_action;
    bool m_hovered = false;
};

} // namespace orvo
