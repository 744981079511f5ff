#include "widgets/cloud_server/coupon_card_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kLow = 0.5;
constexpr qreal kHigh = 0.8;
constexpr std::chrono::milliseconds kEachWay{1500};
constexpr qreal kLeftBlockDrop = 0.3;
constexpr qreal kCardRadius = 4;
constexpr qreal kLeftRadius = 3;
constexpr qreal kBarRadius = 4;
constexpr int kLeftWidth = 80;
constexpr int kStripWidth = 10;
constexpr int kDots = 7;
constexpr qreal kDot = 6;
constexpr int kInset = 12;

void bar(QPainter& p, const QRectF& r) {
    p.drawRoundedRect(r, kBarRadius, kBarRadius);
}

} // namespace

CouponCardSkeleton::CouponCardSkeleton(int width, int height, QWidget* parent)
    : QWidget(parent), m_size(width, height),
      m_pulse(new PlaceholderAnimation(this, PlaceholderAnimation::Pulse{kLow, kHigh, kEachWay})) {
    setFixedSize(m_size);
    followTheme(this);
}

qreal CouponCardSkeleton::barOpacity() const {
    return m_pulse->value();
}

qreal CouponCardSkeleton::leftBlockOpacity() const {
    return m_pulse->value() - kLeftBlockDrop;
}

void CouponCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, kCardRadius, kCardRadius);

    const QColor divider = ThemeHelper::dividerColor();
    const QColor barColor = ThemeHelper::withOpacity(divider, barOpacity());
    p.setPen(Qt::NoPen);

    // The left block, its two left corners rounded.
    const QRectF left(card.left() + 0.5, card.top() + 0.5, kLeftWidth, card.height() - 1);
    QPainterPath block;
    block.moveTo(left.right(), left.top());
    block.lineTo(left.left() + kLeftRadius, left.top());
    block.quadTo(left.left(), left.top(), left.left(), left.top() + kLeftRadius);
    block.lineTo(left.left(), left.bottom() - kLeftRadius);
    block.quadTo(left.left(), left.bottom(), left.left() + kLeftRadius, left.bottom());
    block.lineTo(left.right(), left.bottom());
    block.closeSubpath();
    p.setBrush(ThemeHelper::withOpacity(divider, leftBlockOpacity()));
    p.drawPath(block);
    p.setBrush(barColor);
    bar(p, QRectF(left.center().x() - 25, left.center().y() - 8, 50, 16));

    // The strip of dots, spread evenly from top to bottom.
    const qreal stripX = left.right() + kStripWidth / 2.0;
    const qreal step = (height() - kDot) / (kDots - 1);
    p.setBrush(ThemeHelper::backgroundColor());
    for (int i = 0; i < kDots; ++i)
        p.drawEllipse(QRectF(stripX - kDot / 2, i * step, kDot, kDot));

    // The right part, vertically centred: a bar of 120 x 14 and, 12 lower, one of 80 x 10.
    const qreal x = left.right() + kStripWidth + kInset;
    const qreal top = (height() - (14 + 12 + 10)) / 2.0;
    p.setBrush(barColor);
    bar(p, QRectF(x, top, 120, 14));
    bar(p, QRectF(x, top + 14 + 12, 80, 10));
}

} // namespace orvo
