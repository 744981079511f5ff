#include "widgets/chat/invite_card_stand_in.h"

#include "theme/theme_helper.h"
#include "widgets/chat/texts.h"

#include <QGuiApplication>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kChannelCardHeight = 130;
constexpr int kGameCardHeight = 170;
constexpr qreal kCorner = 12;
constexpr int kPadding = 16;
constexpr int kPaddingTop = 14;
constexpr int kTitlePixels = 13;

bool isChannel(const QString& type) {
    return type == QLatin1String("channel_invite");
}

} // namespace

bool InviteCardStandIn::isInvite(const QString& type) {
    return isChannel(type) || type == QLatin1String("game_invite");
}

QSize InviteCardStandIn::size(const QString& type) {
    if (!isInvite(type))
        return {};
    return isChannel(type) ? QSize(kChannelCardWidth, kChannelCardHeight + 2 * kMargin)
                           : QSize(kGameCardWidth, kGameCardHeight + 2 * kMargin);
}

QString InviteCardStandIn::title(const QString& type) {
    return isChannel(type) ? chat_texts::kChannelInviteTitle : chat_texts::kGameInviteTitle;
}

void InviteCardStandIn::paint(QPainter& painter, const QRect& rect, const QString& type) {
    if (!isInvite(type))
        return;
    const QSize outer = size(type);
    const QRectF card(rect.left(), rect.top() + kMargin, outer.width(), outer.height() - 2 * kMargin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::cardColor());
    painter.drawRoundedRect(card, kCorner, kCorner);
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTitlePixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ThemeHelper::textColor());
    painter.drawText(card.adjusted(kPadding, kPaddingTop, -kPadding, -kPaddingTop),
                     Qt::AlignLeft | Qt::AlignTop, title(type));
    painter.restore();
}

} // namespace orvo
