#include "widgets/game/hot_game_page_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_shimmer.h"
#include "widgets/game/hot_games_skeleton.h"
#include "widgets/game/recent_games_skeleton.h"
#include "widgets/placeholder_animation.h"
#include "widgets/scroll_column.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kSectionHeight = 300;
constexpr int kSide = 16;
constexpr int kGap = 16;
constexpr int kCarouselParts = 7;
constexpr int kNoticeParts = 3;
constexpr qreal kRadius = 8;
constexpr int kBelow = 20 + 16;

// The shape of the carousel and notice section.
class SectionSkeleton : public QWidget {
public:
    explicit SectionSkeleton(QWidget* parent) : QWidget(parent), m_shimmer(gameShimmer(this)) {
        setFixedHeight(kSectionHeight);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal inner = qMax(0, width() - 2 * kSide - kGap);
        const qreal carouselWidth = inner * kCarouselParts / (kCarouselParts + kNoticeParts);
        const QRectF carousel(kSide, 0, carouselWidth, height());
        const QRectF notice(carousel.right() + kGap, 0, inner - carouselWidth, height());
        QPainterPath blocks;
        blocks.addRoundedRect(carousel, kRadius, kRadius);
        blocks.addRoundedRect(notice, kRadius, kRadius);
        p.fillPath(blocks, m_shimmer->shimmerBrush());
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
        p.drawEllipse(QRectF(notice.left() + 16, notice.top() + 16, 20, 20));
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.6));
        p.drawRoundedRect(QRectF(notice.left() + 44, notice.top() + 18, 60, 16), 4, 4);
    }

private:
    PlaceholderAnimation* m_shimmer;
};

} // namespace

HotGamePageSkeleton::HotGamePageSkeleton(QWidget* parent)
    : QWidget(parent), m_recent(new RecentGamesSkeleton), m_games(new HotGamesSkeleton) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn page = makeScrollColumn(this);
    // A placeholder taller than the page is cut off, not scrolled.
    page.area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* content = page.content;
    QVBoxLayout* column = page.column;
    column->addWidget(new SectionSkeleton(content));
    column->addSpacing(kBelow);
    column->addWidget(m_recent);
    column->addWidget(m_games);
    column->addStretch(1);
    outer->addWidget(page.area);
}

} // namespace orvo
