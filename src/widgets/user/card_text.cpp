#include "widgets/user/card_text.h"

#include "theme/app_theme.h"
#include "widgets/form/theme_watch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace orvo {

CardText::CardText(QString text, int pixelSize, int weight, ColorFn color, int maxWidth, QWidget* parent,
                   bool italic)
    : QWidget(parent), m_text(std::move(text)), m_font(AppTheme::baseFont()), m_color(std::move(color)),
      m_maxWidth(maxWidth) {
    m_font.setPixelSize(pixelSize);
    m_font.setWeight(QFont::Weight(weight));
    m_font.setItalic(italic);
    setFont(m_font);
    setSizePolicy(m_maxWidth > 0 ? QSizePolicy::Maximum : QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (m_maxWidth > 0)
        setMaximumWidth(m_maxWidth);
    followTheme(this);
}

QSize CardText::sizeHint() const {
    const QFontMetricsF fm(m_font);
    int w = int(std::ceil(fm.horizontalAdvance(m_text)));
    if (m_maxWidth > 0)
        w = qMin(w, m_maxWidth);
    return {w, int(std::ceil(fm.height()))};
}

QSize CardText::minimumSizeHint() const {
    const QFontMetricsF fm(m_font);
    return {qMin(sizeHint().width(), int(std::ceil(fm.horizontalAdvance(QStringLiteral("…"))))),
            int(std::ceil(fm.height()))};
}

void CardText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(m_font);
    p.setPen(m_color ? m_color() : palette().color(QPalette::WindowText));
    const QFontMetricsF fm(m_font);
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(m_text, Qt::ElideRight, width()));
}

} // namespace orvo
