#include "widgets/form/app_check_box.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

AppCheckBox::AppCheckBox(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    followTheme(this);
}

void AppCheckBox::setOutlineColor(std::function<QColor()> color) {
    m_outline = std::move(color);
    update();
}

void AppCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.5);
    // The box is 18 of the 24, as the toolkit's boxes are, centred.
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    if (isChecked()) {
        QPainterPath shape;
        shape.addRoundedRect(box, 3, 3);
        p.fillPath(shape, ThemeHelper::primaryColor());
        QPen tick(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        const QPointF o = box.topLeft();
        const qreal s = box.width();
        p.drawPolyline(QPolygonF({o + QPointF(s * 0.22, s * 0.52), o + QPointF(s * 0.42, s * 0.72),
                                  o + QPointF(s * 0.78, s * 0.3)}));
    } else {
        p.setPen(QPen(m_outline ? m_outline() : ThemeHelper::secondaryTextColor(), 2));
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);
    }
}

} // namespace orvo
