#include "widgets/cloud_server/loading/egg_grid_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/ordering_pulse.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"
#include "widgets/responsive_grid_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr qreal kPicture = 100.8;
constexpr qreal kInset = 12;

} // namespace

EggGridSkeleton::EggGridSkeleton(int cards, QSize cardSize, int rowGap, int lineGap, QWidget* parent)
    : QWidget(parent), m_cards(cards), m_card(cardSize), m_rowGap(rowGap), m_lineGap(lineGap),
      m_pulse(makeOrderingPulse(this)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    followTheme(this);
}

QList<QRect> EggGridSkeleton::cardRects(int width) const {
    const int columns = ResponsiveGridLayout::columnsForSmallestTile(width, m_card.width(), m_rowGap);
    const int cardWidth =
        columns > 1 ? (width - m_rowGap * (columns - 1)) / columns : qMin(m_card.width(), width);
    QList<QRect> rects;
    for (int i = 0; i < m_cards; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        rects.append(QRect(column * (cardWidth + m_rowGap), row * (m_card.height() + m_lineGap), cardWidth,
                           m_card.height()));
    }
    return rects;
}

int EggGridSkeleton::heightForWidth(int width) const {
    const QList<QRect> rects = cardRects(width);
    return rects.isEmpty() ? 0 : rects.last().bottom() + 1;
}

QSize EggGridSkeleton::sizeHint() const {
    return QSize(m_card.width() * m_cards + m_rowGap * (m_cards - 1), m_card.height());
}

QSize EggGridSkeleton::minimumSizeHint() const {
    return QSize(0, m_card.height());
}

void EggGridSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& card : cardRects(width()))
        paintCard(p, QRectF(card));
}

void EggGridSkeleton::paintCard(QPainter& p, const QRectF& card) const {
    const qreal pulse = m_pulse->value();
    const QColor shade = ThemeHelper::secondaryTextColor();
    const QRectF box = card.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(box, kRadius, kRadius);
    p.setPen(Qt::NoPen);

    // The picture block, its two top corners rounded.
    const QRectF picture(box.left(), box.top(), box.width(), kPicture);
    QPainterPath top;
    top.setFillRule(Qt::WindingFill);
    top.addRoundedRect(picture, kRadius, kRadius);
    top.addRect(picture.adjusted(0, kRadius, 0, 0));
    p.setBrush(pulsed(shade, pulse - 0.3));
    p.drawPath(top.simplified());

    const qreal inner = box.width() - 2 * kInset;
    const qreal left = box.left() + kInset;
    qreal y = picture.bottom() + kInset;
    p.drawRoundedRect(QRectF(left, y, inner * 0.7, 18), 9, 9);
    y += 18 + 12;
    p.setBrush(pulsed(shade, pulse - 0.4));
    p.drawRoundedRect(QRectF(left, y, inner * 0.9, 12), 6, 6);
    y += 12 + 8;
    p.drawRoundedRect(QRectF(left, y, inner * 0.7, 12), 6, 6);
    y += 12 + 16;
    p.setBrush(pulsed(shade, pulse - 0.5));
    p.drawRoundedRect(QRectF(left, y, 60, 24), 12, 12);
    p.drawRoundedRect(QRectF(left + 60 + 8, y, 40, 24), 12, 12);
}

} // namespace orvo
