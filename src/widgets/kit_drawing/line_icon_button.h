#pragma once

#include "widgets/kit_drawing/line_icon.h"

#include <QAbstractButton>
#include <functional>

namespace orvo {

// A round icon button of the kit: a line icon in a colour read at painting time (the theme's
// icon colour unless given), a faint circle while hovered, the disabled colour while disabled.
// It never takes the keyboard focus, so editors keep theirs.
class LineIconButton : public QAbstractButton {
    Q_OBJECT
public:
    LineIconButton(LineIcon icon, int side, int iconSize, QWidget* parent = nullptr);

    void setIcon(LineIcon icon);
    void setIconPixelSize(int iconSize);
    void setColor(std::function<QColor()> color);
    void setHoverCircle(bool on) { m_hoverCircle = on; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LineIcon m_icon;
    int m_iconSize;
    std::function<QColor()> m_color;
    bool m_hoverCircle = true;
};

} // namespace orvo
