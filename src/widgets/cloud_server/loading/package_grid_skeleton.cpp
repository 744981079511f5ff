#include "widgets/cloud_server/loading/package_grid_skeleton.h"

#include "widgets/cloud_server/loading/package_card_skeleton.h"

#include <QResizeEvent>
#include <algorithm>

namespace orvo {

namespace {

constexpr int kCards = 4;
constexpr int kHeight = 250;
constexpr int kColumnStep = 192;
constexpr int kMaxCard = 180;
constexpr int kGap = 12;
constexpr int kRowGap = 16;

} // namespace

PackageGridSkeleton::Grid PackageGridSkeleton::gridFor(int width) {
    int columns = width / kColumnStep;
    if (columns < 3 && width >= 500)
        columns = 3;
    columns = std::max(columns, 1);
    const int spacing = columns > 1 ? kGap : 0;
    const qreal card = std::min<qreal>(kMaxCard, qreal(width - spacing * (columns - 1)) / columns);
    return {columns, spacing, std::max<qreal>(card, 0)};
}

PackageGridSkeleton::PackageGridSkeleton(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (int i = 0; i < kCards; ++i)
        m_cards.append(new PackageCardSkeleton(kMaxCard, kHeight, this));
}

QList<QRectF> PackageGridSkeleton::cardRects(int width) const {
    const Grid grid = gridFor(width);
    QList<QRectF> rects;
    for (int i = 0; i < kCards; ++i) {
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        rects.append(QRectF(column * (grid.cardWidth + grid.spacing), row * (kHeight + kRowGap),
                            grid.cardWidth, kHeight));
    }
    return rects;
}

int PackageGridSkeleton::heightForWidth(int width) const {
    const int columns = gridFor(width).columns;
    const int rows = (kCards + columns - 1) / columns;
    return rows * kHeight + (rows - 1) * kRowGap;
}

QSize PackageGridSkeleton::sizeHint() const {
    return QSize(4 * kMaxCard + 3 * kGap, heightForWidth(4 * kMaxCard + 3 * kGap));
}

QSize PackageGridSkeleton::minimumSizeHint() const {
    // As tall as the rows the current width needs, also where the host squeezes.
    const int width = this->width() > 0 ? this->width() : sizeHint().width();
    return QSize(kMaxCard, heightForWidth(width));
}

void PackageGridSkeleton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QList<QRectF> rects = cardRects(event->size().width());
    for (int i = 0; i < m_cards.size(); ++i) {
        m_cards[i]->setFixedSize(rects[i].size().toSize());
        m_cards[i]->move(rects[i].topLeft().toPoint());
    }
    updateGeometry();
}

} // namespace orvo
