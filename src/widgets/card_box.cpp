#include "widgets/card_box.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace orvo {

CardBox::CardBox(int radius, Edge edge, QWidget* parent) : QWidget(parent), m_radius(radius), m_edge(edge) {
    followTheme(this);
}

void CardBox::addShadow(qreal blur, int alpha) {
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, alpha));
    setGraphicsEffect(shadow);
}

void CardBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ThemeHelper::cardColor());
    if (m_edge == Edge::Outline) {
        // Half a pixel in, so the 1 px line falls on whole pixels.
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    } else {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }
}

} // namespace orvo
