#include "widgets/form/icon_glyph.h"

#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

IconGlyph::IconGlyph(const QIcon& icon, int size, std::function<QColor()> color, QWidget* parent,
                     std::function<void()> action)
    : QWidget(parent), m_icon(icon), m_color(std::move(color)), m_action(std::move(action)) {
    setFixedSize(size, size);
    if (m_action)
        setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

void IconGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_icon.paint(p, QRectF(rect()), m_color());
}

void IconGlyph::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_action) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_action();
}

} // namespace orvo
