#include "widgets/chat/game_invite_widget.h"

#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/chat/invite_card_painting.h"
#include "widgets/chat/texts.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/user_avatar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

using namespace invite_card;

constexpr int kPadding = 14;
constexpr int kAvatar = 56;
const QColor kWhite(Qt::white);

QRectF cardRect(const QRect& outer) {
    return QRectF(outer.left(), outer.top() + kMargin, GameInviteWidget::kWidth,
                  GameInviteWidget::kCardHeight);
}

qreal lineHeight(const QFont& f) {
    return QFontMetricsF(f).height();
}

// The top of the details line: under the title, the row and 10 px.
qreal detailsTop(const QRectF& card) {
    return card.top() + kPadding + lineHeight(font(13, QFont::Bold)) + 10 + kAvatar + 10;
}

// A location pin 12 px high.
void paintPin(QPainter& p, const QRectF& box, const QColor& color) {
    QPainterPath pin;
    const qreal r = box.width() * 0.36;
    const QPointF c(box.center().x(), box.top() + r + 1);
    pin.moveTo(box.center().x(), box.bottom() - 0.5);
    pin.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 210, -240);
    pin.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(pin);
    p.setBrush(Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawEllipse(c, r * 0.4, r * 0.4);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

QSize GameInviteWidget::size() {
    return {kWidth, kCardHeight + 2 * kMargin};
}

QFont GameInviteWidget::detailFont() {
    return font(11);
}

QRect GameInviteWidget::buttonRect(const QRect& outer) {
    const QRectF card = cardRect(outer);
    const qreal rowTop = card.top() + kPadding + lineHeight(font(13, QFont::Bold)) + 10;
    return QRect(int(card.right()) - kPadding - kButtonSize.width() + 1,
                 int(rowTop + (kAvatar - kButtonSize.height()) / 2 + 2), kButtonSize.width(),
                 kButtonSize.height());
}

QRect GameInviteWidget::nicknameRect(const QRect& outer, const GameInviteContent& content) {
    const QRectF card = cardRect(outer);
    const QFontMetricsF fm(detailFont());
    const qreal left = card.left() + kPadding + fm.horizontalAdvance(chat_texts::kRoomOwner);
    const qreal width = qMin(fm.horizontalAdvance(content.nickname) + 1, card.width() / 2 - kPadding);
    return QRectF(left, detailsTop(card), width, fm.height()).toAlignedRect();
}

QRect GameInviteWidget::roomNoRect(const QRect& outer, const GameInviteContent& content) {
    const QFontMetricsF fm(detailFont());
    const QRect nickname = nicknameRect(outer, content);
    const qreal left = nickname.right() + 1 + 12 + fm.horizontalAdvance(chat_texts::kRoomNumber);
    return QRectF(left, nickname.top(), fm.horizontalAdvance(content.roomNo) + 1, fm.height())
        .toAlignedRect();
}

void GameInviteWidget::paint(QPainter& p, const QRect& outer, const GameInviteContent& content, State state,
                             int overlaid) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = cardRect(outer);
    paintShadow(p, card);
    QPainterPath clip;
    clip.addRoundedRect(card, kCorner, kCorner);
    p.setClipPath(clip, Qt::IntersectClip);
    if (!content.gameIcon.isEmpty()) {
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QImage picture = ImageLoader::instance().cachedOrLoad(
            ImageSource::web(content.gameIcon), QSize(qCeil(card.width() * dpr), 0), Qt::KeepAspectRatio);
        if (!picture.isNull()) {
            const QSizeF shown(card.width(), card.width() * picture.height() / qMax(1, picture.width()));
            p.drawImage(QRectF(QPointF(card.left(), card.top()), shown), picture);
        }
    }
    // The dark layer lies there without a picture too, so the white texts stay readable on a
    // light history.
    p.fillRect(card, QColor(0, 0, 0, qRound(0.62 * 255)));

    const QFont title = font(13, QFont::Bold);
    const QFont name = font(12, QFont::DemiBold);
    const QFont small = detailFont();
    const QRectF inner = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    drawLine(p, QRectF(inner.left(), inner.top(), inner.width(), lineHeight(title)),
             chat_texts::kGameInviteTitle, title, kWhite);

    const qreal rowTop = inner.top() + lineHeight(title) + 10;
    UserAvatar::paint(p, QRectF(inner.left(), rowTop, kAvatar, kAvatar), content.headPortrait);
    const QRect button = buttonRect(outer);
    const qreal left = inner.left() + kAvatar + 14;
    const qreal width = button.left() - 10 - left;
    const qreal columnHeight = lineHeight(name) + 4 + lineHeight(small) + 4 + lineHeight(small);
    qreal y = rowTop + (kAvatar - columnHeight) / 2;
    drawLine(p, QRectF(left, y, width, lineHeight(name)), content.gameRoomName, name, kWhite);
    y += lineHeight(name) + 4;
    drawLine(p, QRectF(left, y, width, lineHeight(small)), content.gameName, small, kWhite);
    y += lineHeight(small) + 4;
    const qreal iconTop = y + (lineHeight(small) - 12) / 2;
    AccountIcons::paint(p, QRectF(left, iconTop, 12, 12), AccountIcon::Group, kWhite);
    const QString count = QString::number(content.joinUserTotal) + QStringLiteral(" / ") +
                          QString::number(content.maxHeadcount);
    const qreal countWidth = QFontMetricsF(small).horizontalAdvance(count) + 1;
    drawLine(p, QRectF(left + 15, y, countWidth, lineHeight(small)), count, small, kWhite);
    const qreal pinLeft = left + 15 + countWidth + 10;
    paintPin(p, QRectF(pinLeft, iconTop, 12, 12), kWhite);
    drawLine(p, QRectF(pinLeft + 15, y, qMax<qreal>(0, left + width - pinLeft - 15), lineHeight(small)),
             content.nodeName, small, kWhite);
    paintJoinButton(p, QRectF(button), chat_texts::kJoin, true, state.joining, state.buttonHovered);

    const QRect nickname = nicknameRect(outer, content);
    const QRect roomNo = roomNoRect(outer, content);
    // The labels are drawn whole: their boxes end where the selectable texts begin.
    const QFontMetricsF fm(small);
    drawLine(p,
             QRectF(inner.left(), nickname.top(), fm.horizontalAdvance(chat_texts::kRoomOwner) + 2,
                    nickname.height()),
             chat_texts::kRoomOwner, small, kWhite);
    if (overlaid != 1)
        drawLine(p, QRectF(nickname), content.nickname, small, kWhite);
    const qreal labelLeft = nickname.right() + 1 + 12;
    drawLine(p, QRectF(labelLeft, roomNo.top(), roomNo.left() - labelLeft, roomNo.height()),
             chat_texts::kRoomNumber, small, kWhite);
    if (overlaid != 2)
        drawLine(p, QRectF(roomNo), content.roomNo, small, kWhite);
    p.restore();
}

} // namespace orvo
