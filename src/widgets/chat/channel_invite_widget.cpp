#include "widgets/chat/channel_invite_widget.h"

#include "foundation/iso_time.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/chat/invite_card_painting.h"
#include "widgets/chat/texts.h"
#include "widgets/user/account_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

namespace orvo {

namespace {

using namespace invite_card;

constexpr int kPaddingX = 16;
constexpr int kPaddingY = 14;
constexpr int kIcon = 38;
constexpr int kStampSide = 72;
constexpr QPoint kStampAt(158, 18); // from the outer box's top-left
constexpr qreal kStampTurn = 0.12;  // radians
const QColor kStampRed(0xE5, 0x39, 0x35);

QColor red(qreal alpha) {
    QColor c = kStampRed;
    c.setAlphaF(float(alpha));
    return c;
}

// The "已失效" stamp with its glow, drawn once per pixel ratio.
QPixmap stamp(qreal dpr) {
    const QString key = QStringLiteral("orvo-invite-stamp@%1").arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    constexpr int kRoom = 12; // the glow around the circle
    const int side = kStampSide + 2 * kRoom;
    pixmap = QPixmap(QSize(side, side) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(side / 2.0, side / 2.0);
    p.rotate(kStampTurn * 180 / M_PI);
    const QRectF circle(-kStampSide / 2.0, -kStampSide / 2.0, kStampSide, kStampSide);
    // The glow: red at 18 %, spread 2, blur 8, as rings of falling alpha.
    p.setBrush(Qt::NoBrush);
    for (int i = 8; i > 0; --i) {
        p.setPen(QPen(red(0.18 * (1.0 - i / 9.0) / 2), 2));
        p.drawEllipse(circle.adjusted(-2 - i, -2 - i, 2 + i, 2 + i));
    }
    p.setPen(QPen(red(0.7), 1.2));
    p.setBrush(red(0.28));
    p.drawEllipse(circle);
    QFont f = font(18, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(f);
    // Centred with the trailing letter space taken off.
    const QRectF text = circle.adjusted(4, 0, 0, 0);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(text.translated(0, 1), Qt::AlignCenter, chat_texts::kExpiredStamp);
    p.setPen(red(0.85));
    p.drawText(text, Qt::AlignCenter, chat_texts::kExpiredStamp);
    p.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QRectF cardRect(const QRect& outer) {
    return QRectF(outer.left(), outer.top() + kMargin, ChannelInviteWidget::kWidth,
                  ChannelInviteWidget::kCardHeight);
}

} // namespace

QSize ChannelInviteWidget::size() {
    return {kWidth, kCardHeight + 2 * kMargin};
}

bool ChannelInviteWidget::isExpired(const ChannelInviteContent& content, const QDateTime& now) {
    if (content.expireTime.isEmpty())
        return false;
    const std::optional<QDateTime> expiry = tryParseIsoDateTime(content.expireTime);
    return expiry && *expiry < now;
}

QRect ChannelInviteWidget::buttonRect(const QRect& outer, const ChannelInviteContent& content,
                                      const QDateTime& now) {
    if (isExpired(content, now))
        return {};
    const QRectF card = cardRect(outer);
    return QRect(int(card.right()) - kPaddingX - kButtonSize.width() + 1,
                 int(card.bottom()) - kPaddingY - kButtonSize.height() + 1, kButtonSize.width(),
                 kButtonSize.height());
}

bool ChannelInviteWidget::canJoin(const ChannelInviteContent& content, const QDateTime& now, bool joining) {
    return !joining && !content.isJoin && !isExpired(content, now);
}

void ChannelInviteWidget::paint(QPainter& p, const QRect& outer, const ChannelInviteContent& content,
                                const QDateTime& now, State state) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect(outer);
    paintShadow(p, card);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, kCorner, kCorner);

    const QRectF inner = card.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const QFont title = font(13, QFont::Bold);
    const qreal titleHeight = QFontMetricsF(title).height();
    drawLine(p, QRectF(inner.left(), inner.top(), inner.width(), titleHeight),
             chat_texts::kChannelInviteTitle, title, ThemeHelper::textColor());

    const QRectF icon(inner.left(), inner.top() + titleHeight + 12, kIcon, kIcon);
    ChannelTextIcon::paint(p, icon, content.channelName, content.channelIcon);
    const qreal textLeft = icon.right() + 12;
    const QFont name = font(12, QFont::DemiBold);
    const QFont small = font(11);
    const qreal nameHeight = QFontMetricsF(name).height();
    const qreal smallHeight = QFontMetricsF(small).height();
    const qreal columnTop = icon.center().y() - (nameHeight + 6 + smallHeight) / 2;
    drawLine(p, QRectF(textLeft, columnTop, inner.right() - textLeft, nameHeight), content.channelName, name,
             ThemeHelper::textColor());
    const qreal membersTop = columnTop + nameHeight + 6;
    AccountIcons::paint(p, QRectF(textLeft, membersTop + (smallHeight - 12) / 2, 12, 12), AccountIcon::Group,
                        ThemeHelper::secondaryTextColor());
    drawLine(p, QRectF(textLeft + 15, membersTop, inner.right() - textLeft - 15, smallHeight),
             chat_texts::kMemberCount + QString::number(content.channelUserNum), small,
             ThemeHelper::secondaryTextColor());

    const QRect button = buttonRect(outer, content, now);
    if (!button.isEmpty()) {
        paintJoinButton(p, QRectF(button), content.isJoin ? chat_texts::kJoined : chat_texts::kJoin,
                        !content.isJoin, state.joining, state.buttonHovered);
    } else {
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QPixmap mark = stamp(dpr);
        const QSizeF markSize = QSizeF(mark.size()) / dpr;
        // The pixmap holds room for the glow around the circle.
        const QPointF circleAt = QPointF(outer.topLeft() + kStampAt);
        p.drawPixmap(circleAt -
                         QPointF((markSize.width() - kStampSide) / 2, (markSize.height() - kStampSide) / 2),
                     mark);
    }
    p.restore();
}

} // namespace orvo
