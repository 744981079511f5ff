#include "pages/cloud_server/server_manage/port_list_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kMargin = 16;
constexpr int kSlot = 100;

} // namespace

PortListSkeleton::PortListSkeleton(QWidget* parent)
    : QWidget(parent),
      m_animation(new PlaceholderAnimation(
          this, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500),
                                              [] { return QColor::fromRgba(kShimmerBase); },
                                              [] { return QColor::fromRgba(kShimmerHighlight); }})) {
    setObjectName(QStringLiteral("PortListSkeleton"));
    followTheme(this);
}

void PortListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QBrush shimmer = m_animation->shimmerBrush();
    const QColor shape = ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.6);
    const auto box = [&](const QRectF& r, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        p.fillPath(path, shape);
        p.fillPath(path, shimmer);
    };
    for (int i = 0; i < 3; ++i) {
        const QRect card(kMargin, kMargin + i * (kCardHeight + kMargin), width() - 2 * kMargin, kCardHeight);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(card), 4, 4);
        p.fillPath(outline, ThemeHelper::cardColor());
        const int top = card.top();
        const int left = card.left() + 16;
        QPainterPath disc;
        disc.addEllipse(QRectF(left, top + (kCardHeight - 40) / 2.0, 40, 40));
        p.fillPath(disc, shape);
        p.fillPath(disc, shimmer);
        const int columnsLeft = left + 40 + 16;
        const int columnsWidth = std::max(0, card.right() - 16 - kSlot - columnsLeft);
        const qreal unit = columnsWidth / 5.0;
        const qreal valueWidths[] = {120, 70};
        for (int c = 0; c < 2; ++c) {
            const qreal x = columnsLeft + c * unit;
            box(QRectF(x, top + 16, std::min<qreal>(70, unit - 8), 12), 2);
            box(QRectF(x, top + 36, std::min<qreal>(valueWidths[c], unit - 8), 16), 2);
        }
        const QRectF note(columnsLeft + 2 * unit, top + (kCardHeight - 40) / 2.0,
                          std::max<qreal>(0, 3 * unit - 8), 40);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(note.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        box(QRectF(card.right() - 16 - kSlot + 10, top + (kCardHeight - 32) / 2.0, 80, 32), 4);
    }
}

} // namespace orvo
