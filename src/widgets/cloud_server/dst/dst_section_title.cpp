#include "widgets/cloud_server/dst/dst_section_title.h"

#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/popup/soft_shadow.h"

#include <QPainter>

namespace orvo {

namespace {

const SoftShadow kShadow{QColor(0, 0, 0, 77), 6, QPointF(0, 2), 0};

QFont titleFont() {
    return dst::dstFont(18, QFont::Bold, 1.5);
}

} // namespace

DSTSectionTitle::DSTSectionTitle(QString title, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

QSize DSTSectionTitle::sizeHint() const {
    const QMargins room = softShadowMargins(kShadow);
    return QSize(200, QFontMetrics(titleFont()).height() + 24 + room.bottom());
}

void DSTSectionTitle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band = QRectF(rect()).adjusted(0, 0, 0, -softShadowMargins(kShadow).bottom());
    paintSoftShadow(p, band, 6, kShadow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawRoundedRect(band, 6, 6);
    p.setFont(titleFont());
    dst::drawShadowedText(p, band, Qt::AlignCenter | Qt::TextSingleLine, m_title, dst::kCream,
                          QColor(0, 0, 0, 160));
}

} // namespace orvo
