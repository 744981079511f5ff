#include "widgets/friend/friend_card.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/friend/texts.h"
#include "widgets/kit_drawing/cached_paint.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>

namespace orvo {

namespace t = friend_widget_texts;

namespace {

constexpr int kTextGap = 12;   // avatar to text
constexpr int kLineGap = 4;    // name to subtitle
constexpr int kActionsGap = 8; // text to actions

QFont font(int pixels, bool bold) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QRect contentRect(const QRect& rect) {
    return rect.adjusted(FriendCard::kPaddingX, FriendCard::kPaddingY, -FriendCard::kPaddingX,
                         -FriendCard::kPaddingY);
}

} // namespace

FriendCardAction FriendCardActions::messageButton() {
    return {FriendCardAction::Kind::Message, t::kSendMessage};
}

FriendCardAction FriendCardActions::deleteButton() {
    return {FriendCardAction::Kind::Delete, t::kDeleteFriend};
}

int FriendCardActions::groupWidth(int count) {
    return count <= 0 ? 0 : count * kSize + (count - 1) * kGap;
}

QList<QRect> FriendCardActions::createActionGroup(const QList<FriendCardAction>& actions, const QRect& row) {
    QList<QRect> boxes;
    int x = row.right() + 1 - groupWidth(int(actions.size()));
    const int y = row.top() + (row.height() - kSize) / 2;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        boxes.append(QRect(x, y, kSize, kSize));
        x += kSize + kGap;
    }
    return boxes;
}

void FriendCardActions::paint(QPainter& p, const FriendCardAction& action, const QRect& box, bool hovered,
                              bool pressed) {
    const bool message = action.kind == FriendCardAction::Kind::Message;
    const QColor color = message ? ThemeHelper::primaryColor() : ThemeHelper::errorColor();
    QColor fill = color;
    fill.setAlpha(pressed ? 110 : hovered ? 80 : 51);
    const QString key = QStringLiteral("friend-card-action:%1:%2:%3")
                            .arg(int(message))
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(fill.alpha());
    paintCached(p, box, key, [&](QPainter& q, const QRect& b) {
        q.setPen(Qt::NoPen);
        q.setBrush(fill);
        q.drawEllipse(QRectF(b));
        const qreal inset = (kSize - kIconSize) / 2.0;
        AccountIcons::paint(q, QRectF(b).adjusted(inset, inset, -inset, -inset),
                            message ? AccountIcon::Message : AccountIcon::PersonRemove, color);
    });
}

QRect FriendCard::avatarRect(const QRect& rect) {
    const QRect content = contentRect(rect);
    return QRect(content.left(), content.top() + (content.height() - kAvatarSize) / 2, kAvatarSize,
                 kAvatarSize);
}

QList<CardButton> FriendCard::buttons(const QRect& rect, const FriendCardData& data) {
    const QList<QRect> boxes = FriendCardActions::createActionGroup(data.actions, contentRect(rect));
    QList<CardButton> out;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        out.append({data.actions[i].id(), boxes[i], data.actions[i].tooltip});
    return out;
}

void FriendCard::paint(QPainter& p, const QRect& rect, const FriendCardData& data, const CardState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor border = ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.1);
    const QColor fill = state.hovered ? data.hoverColor : ThemeHelper::cardColor();
    const QString key = QStringLiteral("friend-card:%1:%2")
                            .arg(border.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(fill.rgba(), 8, 16, QLatin1Char('0'));
    paintCached(p, rect, key, [&](QPainter& q, const QRect& box) {
        q.setPen(QPen(border, 1));
        q.setBrush(fill);
        q.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    });

    const QRect avatar = avatarRect(rect);
    UserAvatar::paint(p, QRectF(avatar), data.avatar.value_or(QString()), data.online);

    const QRect content = contentRect(rect);
    const QList<CardButton> controls = buttons(rect, data);
    const int actionsWidth = FriendCardActions::groupWidth(int(data.actions.size()));
    const int textLeft = avatar.right() + 1 + kTextGap;
    const int textRight = content.right() - (actionsWidth > 0 ? actionsWidth + kActionsGap : 0);
    const int textWidth = qMax(0, textRight - textLeft);
    const QFont nameFont = font(14, true);
    const QFont subtitleFont = font(12, false);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics subtitleMetrics(subtitleFont);
    const int block = nameMetrics.height() + kLineGap + subtitleMetrics.height();
    const int top = content.top() + (content.height() - block) / 2;
    p.setFont(nameFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(textLeft, top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(data.name, Qt::ElideRight, textWidth));
    p.setFont(subtitleFont);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(textLeft, top + nameMetrics.height() + kLineGap, textWidth, subtitleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               subtitleMetrics.elidedText(data.subtitle, Qt::ElideRight, textWidth));

    for (qsizetype i = 0; i < controls.size(); ++i)
        FriendCardActions::paint(p, data.actions[i], controls[i].rect, state.hoveredButton == controls[i].id,
                                 state.pressedButton == controls[i].id);
}

} // namespace orvo
