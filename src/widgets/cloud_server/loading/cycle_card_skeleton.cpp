#include "widgets/cloud_server/loading/cycle_card_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/ordering_pulse.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 4;
constexpr qreal kInset = 16;

} // namespace

CycleCardSkeleton::CycleCardSkeleton(int width, int height, QWidget* parent)
    : QWidget(parent), m_size(width, height), m_pulse(makeOrderingPulse(this)) {
    setFixedSize(m_size);
    followTheme(this);
}

qreal CycleCardSkeleton::barOpacity() const {
    return m_pulse->value();
}

void CycleCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(pulsed(ThemeHelper::dividerColor(), barOpacity()));
    const qreal top = (height() - (16 + 8 + 12)) / 2.0;
    p.drawRoundedRect(QRectF(kInset, top, 72, 16), kRadius, kRadius);
    p.drawRoundedRect(QRectF(kInset, top + 16 + 8, 48, 12), kRadius, kRadius);
}

} // namespace orvo
