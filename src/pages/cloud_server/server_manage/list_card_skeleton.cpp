#include "pages/cloud_server/server_manage/list_card_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kMargin = 16;
constexpr int kDisc = 32;
constexpr int kDiscGap = 8;

} // namespace

ListCardSkeleton::ListCardSkeleton(Shape shape, QWidget* parent)
    : QWidget(parent), m_shape(std::move(shape)),
      m_animation(new PlaceholderAnimation(
          this, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500),
                                              [] { return QColor::fromRgba(kShimmerBase); },
                                              [] { return QColor::fromRgba(kShimmerHighlight); }})) {
    followTheme(this);
}

void ListCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QBrush shimmer = m_animation->shimmerBrush();
    const QColor shape = ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.6);
    const auto fill = [&](const QPainterPath& path) {
        p.fillPath(path, shape);
        p.fillPath(path, shimmer);
    };
    const auto bar = [&](const QRectF& r) {
        QPainterPath path;
        path.addRoundedRect(r, 2, 2);
        fill(path);
    };
    const auto disc = [&](const QRectF& r) {
        QPainterPath path;
        path.addEllipse(r);
        fill(path);
    };
    const int buttonsWidth =
        m_shape.buttons > 0 ? m_shape.buttons * kDisc + (m_shape.buttons - 1) * kDiscGap : 0;
    for (int i = 0; i < m_shape.cards; ++i) {
        const QRect card(kMargin, kMargin + i * (kCardHeight + kMargin), width() - 2 * kMargin, kCardHeight);
        // Elevation 2: a soft edge under the card.
        QPainterPath edge;
        edge.addRoundedRect(QRectF(card).translated(0, 1.5), 4, 4);
        p.fillPath(edge, QColor(0, 0, 0, 24));
        QPainterPath outline;
        outline.addRoundedRect(QRectF(card), 4, 4);
        p.fillPath(outline, ThemeHelper::cardColor());
        const int top = card.top();
        const int left = card.left() + 16;
        disc(QRectF(left, top + (kCardHeight - 40) / 2.0, 40, 40));
        const int columnsLeft = left + 40 + 16;
        const int columnsRight = card.right() - 16 - buttonsWidth - (buttonsWidth > 0 ? 16 : 0);
        const int columns = int(m_shape.valueWidths.size());
        const qreal unit = columns > 0 ? std::max(0, columnsRight - columnsLeft) / qreal(columns) : 0;
        for (int c = 0; c < columns; ++c) {
            const qreal x = columnsLeft + c * unit;
            bar(QRectF(x, top + 18, std::min<qreal>(70, unit - 8), 12));
            bar(QRectF(x, top + 40, std::min<qreal>(m_shape.valueWidths[c], unit - 8), 16));
        }
        for (int b = 0; b < m_shape.buttons; ++b)
            disc(QRectF(columnsRight + 16 + b * (kDisc + kDiscGap), top + (kCardHeight - kDisc) / 2.0, kDisc,
                        kDisc));
    }
}

} // namespace orvo
