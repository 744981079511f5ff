#include "widgets/cloud_server/dst/dst_save_button.h"

#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/soft_shadow.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

const SoftShadow kDrop{QColor(0, 0, 0, 153), 8, QPointF(0, 4), 0};
const SoftShadow kGlow{QColor(0xE8, 0xC8, 0x88, 102), 16, QPointF(0, 0), 0};

QMargins room() {
    return softShadowMargins(kGlow) | softShadowMargins(kDrop);
}

} // namespace

DSTSaveButton::DSTSaveButton(QString label, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_onTap(std::move(onTap)) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(1.0);
    m_spin.setDuration(1200);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QSize DSTSaveButton::sizeHint() const {
    const QMargins m = room();
    return kSize.grownBy(m);
}

QRectF DSTSaveButton::face() const {
    const QMargins m = room();
    return QRectF(m.left(), m.top(), kSize.width(), kSize.height());
}

void DSTSaveButton::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (busy)
        m_spin.start();
    else
        m_spin.stop();
    update();
}

void DSTSaveButton::click() {
    if (!m_busy && m_onTap)
        m_onTap();
}

void DSTSaveButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_busy)
        p.setOpacity(0.6);
    const QRectF box = face();
    paintSoftShadow(p, box, 6, kGlow);
    paintSoftShadow(p, box, 6, kDrop);
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, dst::kHighlightTop);
    fill.setColorAt(0.5, dst::kHighlightMiddle);
    fill.setColorAt(1, dst::kHighlightBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(box, 6, 6);
    p.setClipPath(clip);
    dst::paintTabNoise(p, box.toAlignedRect());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dst::kHighlightBorder, 2.5));
    p.drawRoundedRect(box.adjusted(1.25, 1.25, -1.25, -1.25), 6, 6);
    if (m_busy) {
        const QRectF spinner(box.center() - QPointF(10, 10), QSizeF(20, 20));
        Spinner::paintFrame(p, spinner, dst::kOnHighlight, 2, m_spin.currentValue().toReal());
        return;
    }
    p.setFont(dst::dstFont(16, QFont::Bold, 1.2));
    dst::drawShadowedText(p, box, Qt::AlignCenter, m_label, dst::kOnHighlight, QColor(255, 255, 255, 110));
}

void DSTSaveButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && face().contains(event->position()))
        click();
}

} // namespace orvo
