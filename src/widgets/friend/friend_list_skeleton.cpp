#include "widgets/friend/friend_list_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <chrono>

namespace orvo {

namespace {

constexpr int kMarginX = 12;
constexpr int kMarginY = 6;
constexpr int kGap = 12;
constexpr int kRowGap = 8;
constexpr qreal kCardRadius = 16;

} // namespace

QList<FriendCardSkeleton::Block> FriendCardSkeleton::blocks(const QRectF& card) {
    const QRectF content = card.adjusted(12, 10, -12, -10);
    const qreal midY = content.center().y();
    const qreal avatar = 40;
    const qreal action = 22;
    const qreal textLeft = content.left() + avatar + 12;
    const qreal actionsLeft = content.right() - 2 * action - 4;
    const qreal textWidth = qMax<qreal>(0, actionsLeft - 8 - textLeft);
    return {
        {QRectF(content.left(), midY - avatar / 2, avatar, avatar), avatar / 2},
        {QRectF(textLeft, midY - 14, textWidth * 0.6, 12), 4},
        {QRectF(textLeft, midY + 4, textWidth * 0.35, 10), 4},
        {QRectF(actionsLeft, midY - action / 2, action, action), action / 2},
        {QRectF(actionsLeft + action + 4, midY - action / 2, action, action), action / 2},
    };
}

void FriendCardSkeleton::paint(QPainter& p, const QRectF& card, const QColor& color) {
    p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.1), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (const Block& block : blocks(card))
        p.drawRoundedRect(block.rect, block.radius, block.radius);
}

FriendListSkeleton::FriendListSkeleton(int columns, int rows, QWidget* parent)
    : QWidget(parent), m_columns(qMax(1, columns)), m_rows(qMax(1, rows)),
      m_pulse(new PlaceholderAnimation(
          this,
          PlaceholderAnimation::Pulse{0.08, 0.12, std::chrono::milliseconds(1500), QEasingCurve::Linear})) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(this);
}

void FriendListSkeleton::setColumns(int columns) {
    columns = qMax(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    update();
}

QList<QRectF> FriendListSkeleton::cardRects() const {
    QList<QRectF> out;
    const qreal cardWidth = (width() - 2 * kMarginX - kGap * (m_columns - 1)) / qreal(m_columns);
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            out.append(QRectF(kMarginX + column * (cardWidth + kGap),
                              kMarginY + row * (kCardHeight + kRowGap), qMax<qreal>(0, cardWidth),
                              kCardHeight));
    return out;
}

QColor FriendListSkeleton::blockColor() const {
    return ThemeHelper::withOpacity(ThemeHelper::textColor(), m_pulse->value());
}

void FriendListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = blockColor();
    for (const QRectF& card : cardRects())
        FriendCardSkeleton::paint(p, card, color);
}

} // namespace orvo
