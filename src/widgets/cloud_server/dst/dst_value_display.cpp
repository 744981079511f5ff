#include "widgets/cloud_server/dst/dst_value_display.h"

#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/popup/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>

namespace orvo {

DSTValueDisplay::DSTValueDisplay(QString text, int height, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DSTValueDisplay::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void DSTValueDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -2);
    paintSoftShadow(p, box, 4, SoftShadow{QColor(0, 0, 0, 40), 2, QPointF(0, 1), 0});
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, dst::dstAlpha(dst::kParchment, 0.8));
    fill.setColorAt(1, dst::kParchment);
    p.setBrush(fill);
    p.setPen(QPen(dst::kWood, 2));
    p.drawRoundedRect(box, 4, 4);
    p.setFont(dst::dstFont(13, QFont::Bold, 0.3));
    p.setPen(dst::kInk);
    const QString shown =
        p.fontMetrics().elidedText(m_text, Qt::ElideRight, int(box.width()) - 8, Qt::TextSingleLine);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

} // namespace orvo
