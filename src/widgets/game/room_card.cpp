#include "widgets/game/room_card.h"

#include "foundation/scaled_font.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_list_texts.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace t = room_list_texts;

namespace {

constexpr qreal kRadius = 12;
constexpr int kChipHeight = 24;

} // namespace

RoomCard::RoomCard()
    : m_lock(gameIcon(QStringLiteral("lock"))), m_people(gameIcon(QStringLiteral("people"))),
      m_open(gameIcon(QStringLiteral("check_circle"))), m_closed(gameIcon(QStringLiteral("cancel"))) {}

QString RoomCard::membersText(const GameRoom& room) {
    return QStringLiteral("%1/%2").arg(room.joinCount).arg(room.maxHeadcount) + t::kPlayersSuffix;
}

QString RoomCard::statusText(const GameRoom& room) {
    return room.isAllowJoin ? t::kAllowJoin : t::kNoJoin;
}

QRect RoomCard::avatarRect(const QRect& rect) {
    return QRect(rect.left() + kPadding, rect.top() + kPadding, kAvatarSize, kAvatarSize);
}

QRect RoomCard::joinButtonRect(const QRect& rect) {
    return QRect(rect.right() + 1 - kPadding - kButtonWidth, rect.bottom() + 1 - kPadding - kButtonHeight,
                 kButtonWidth, kButtonHeight);
}

QList<CardButton> RoomCard::buttons(const QRect& rect, bool joining) {
    if (joining)
        return {};
    return {CardButton{kJoinButton, joinButtonRect(rect), QString()}};
}

void RoomCard::paint(QPainter& p, const QRect& rect, const GameRoom& room, bool joining,
                     const CardState& state) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect).adjusted(2, 1, -2, -4);
    const SoftShadow shadow = state.hovered ? SoftShadow{QColor(0, 0, 0, 56), 8, QPointF(0, 4)}
                                            : SoftShadow{QColor(0, 0, 0, 40), 6, QPointF(0, 3)};
    paintSoftShadow(p, card, kRadius, shadow);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(shape, ThemeHelper::cardColor());

    const QRect avatar = avatarRect(rect);
    UserAvatar::paint(p, QRectF(avatar), room.headPortrait, true);

    // Title row beside the avatar, with the lock at its end.
    const qreal textLeft = avatar.right() + 1 + 8;
    const qreal right = rect.right() + 1 - kPadding;
    const QFont titleFont = pixelFont(15, QFont::Bold);
    const QFontMetricsF titleMetrics(titleFont);
    const qreal lockRoom = room.hasPassword() ? 14 + 6 : 0;
    const qreal titleWidth = qMax<qreal>(0, right - textLeft - lockRoom);
    const QString title = titleMetrics.elidedText(room.title, Qt::ElideRight, titleWidth);
    const qreal titleTop = avatar.top() + (kAvatarSize / 2.0 - titleMetrics.height()) / 2 + 2;
    p.setFont(titleFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(textLeft, titleTop, titleWidth, titleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    if (room.hasPassword()) {
        const qreal x = textLeft + titleMetrics.horizontalAdvance(title) + 6;
        m_lock.paint(p, QRectF(x, titleTop + (titleMetrics.height() - 14) / 2, 14, 14),
                     ThemeHelper::secondaryTextColor());
    }

    // Members under the title, 8 below it.
    const QFont membersFont = pixelFont(13);
    const QFontMetricsF membersMetrics(membersFont);
    const qreal membersTop = titleTop + titleMetrics.height() + 8;
    m_people.paint(p, QRectF(textLeft, membersTop + (membersMetrics.height() - 14) / 2, 14, 14),
                   ThemeHelper::secondaryTextColor());
    p.setFont(membersFont);
    p.setPen(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7));
    p.drawText(QRectF(textLeft + 18, membersTop, right - textLeft - 18, membersMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, membersText(room));

    // The door's state at the bottom left, level with the join button.
    const QRect button = joinButtonRect(rect);
    const QColor status = room.isAllowJoin ? game_colors::kGood : game_colors::kPoor;
    const QFont chipFont = pixelFont(12, QFont::Medium);
    const QFontMetricsF chipMetrics(chipFont);
    const QString chipText = statusText(room);
    const QRectF chip(rect.left() + kPadding, button.center().y() + 0.5 - kChipHeight / 2.0,
                      8 + 12 + 4 + chipMetrics.horizontalAdvance(chipText) + 8, kChipHeight);
    QPainterPath chipShape;
    chipShape.addRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(chipShape, ThemeHelper::withOpacity(status, 0.15));
    p.setPen(QPen(status, 1));
    p.drawPath(chipShape);
    (room.isAllowJoin ? m_open : m_closed)
        .paint(p, QRectF(chip.left() + 8, chip.center().y() - 6, 12, 12), status);
    p.setFont(chipFont);
    p.setPen(status);
    p.drawText(QRectF(chip.left() + 24, chip.top(), chip.width() - 28, chip.height()), Qt::AlignVCenter,
               chipText);

    AppButton::Face face;
    face.label = joining ? QString() : t::kJoin;
    face.loading = joining;
    face.angle = Spinner::sharedPhase() * 360;
    face.font = pixelFont(14);
    face.padding = QMargins();
    face.radius = 4;
    face.height = kButtonHeight;
    const bool hovered = state.hoveredButton == kJoinButton;
    AppButton::paintFace(p, QRectF(button),
                         AppButton::lookFor(ThemeHelper::primaryColor(), Qt::white, !joining, hovered), face);
}

} // namespace orvo
