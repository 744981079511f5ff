#pragma once

#include "widgets/form/tinted_icon.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace orvo {

// A glyph icon at a fixed size in a colour read at painting time (so it follows the theme); with
// an action it is a button that a left click releases over.
class IconGlyph : public QWidget {
    Q_OBJECT
public:
    IconGlyph(const QIcon& icon, int size, std::function<QColor()> color, QWidget* parent,
              std::function<void()> action = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TintedIcon m_icon;
    std::function<QColor()> m_color;
    std::function<void()> m_action;
};

} // namespace orvo
