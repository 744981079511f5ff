#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace orvo {

// What the two invitation cards of the chat history draw alike: the soft shadow (a pixmap cached
// per card size, not a graphics effect), their fonts and the painted join button.
namespace invite_card {

constexpr int kMargin = 4; // above and below the card
constexpr qreal kCorner = 12;
constexpr QSize kButtonSize(54, 28);

// The card's shadow under `card`: black at 4 %, 4 px down, blur 12.
void paintShadow(QPainter& painter, const QRectF& card);
QFont font(int pixels, QFont::Weight weight = QFont::Normal);
// The join button in the kit button's look: primary fill, white 12 px label, 6 px corners; busy,
// the spinner in place of the label; disabled, faded.
void paintJoinButton(QPainter& painter, const QRectF& rect, const QString& label, bool enabled, bool busy,
                     bool hovered);
// Draws `text` on one line in `rect`, cut with an ellipsis.
void drawLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
              const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace invite_card

} // namespace orvo
