#include "widgets/cloud_server/loading/package_card_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/ordering_pulse.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 6;
constexpr qreal kInset = 16;
constexpr int kLines = 7;

void roundBar(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    p.drawRoundedRect(QRectF(x, y, w, h), h / 2, h / 2);
}

} // namespace

PackageCardSkeleton::PackageCardSkeleton(int width, int height, QWidget* parent)
    : QWidget(parent), m_size(width, height), m_pulse(makeOrderingPulse(this)) {
    setFixedSize(m_size);
    followTheme(this);
}

qreal PackageCardSkeleton::barOpacity() const {
    return m_pulse->value() - 0.3;
}

void PackageCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(pulsed(ThemeHelper::secondaryTextColor(), barOpacity()));
    const qreal inner = width() - 2 * kInset;
    qreal y = kInset;
    roundBar(p, kInset, y, inner * 0.7, 16);
    y += 16 + 14;
    roundBar(p, kInset, y, inner * 0.55, 12);
    y += 12 + 14;
    for (int i = 0; i < kLines; ++i, y += 12 + 12)
        roundBar(p, kInset, y, inner, 12);
}

} // namespace orvo
