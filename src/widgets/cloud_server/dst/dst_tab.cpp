#include "widgets/cloud_server/dst/dst_tab.h"

#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/popup/soft_shadow.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

const SoftShadow kShadow{QColor(0, 0, 0, 128), 4, QPointF(0, 2), 0};

} // namespace

DSTTab::DSTTab(QString label, bool selected, std::function<void()> onTap, int width, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_selected(selected), m_onTap(std::move(onTap)) {
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
}

void DSTTab::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void DSTTab::tap() {
    if (m_onTap)
        m_onTap();
}

void DSTTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 1, -2, -3);
    paintSoftShadow(p, box, 4, kShadow);
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    if (m_selected) {
        fill.setColorAt(0, dst::kHighlightTop);
        fill.setColorAt(0.5, dst::kHighlightMiddle);
        fill.setColorAt(1, dst::kHighlightBottom);
    } else {
        fill.setColorAt(0, QColor(0x4A3A2A));
        fill.setColorAt(0.5, QColor(0x5C4A3A));
        fill.setColorAt(1, QColor(0x3A2D20));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 4, 4);
    if (m_selected) {
        p.save();
        QPainterPath face;
        face.addRoundedRect(box.adjusted(2, 2, -2, -2), 2, 2);
        p.setClipPath(face);
        dst::paintTabNoise(p, box.toAlignedRect());
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_selected ? dst::kHighlightBorder : dst::dstAlpha(dst::kInk, 0.9), 2));
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
    p.setFont(dst::dstFont(13, QFont::Bold, 0.5));
    if (m_selected)
        dst::drawShadowedText(p, box, Qt::AlignCenter, m_label, dst::kOnHighlight,
                              QColor(255, 255, 255, 110));
    else
        dst::drawShadowedText(p, box, Qt::AlignCenter, m_label, dst::dstAlpha(dst::kCream, 0.35),
                              QColor(0, 0, 0, 140));
}

void DSTTab::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace orvo
