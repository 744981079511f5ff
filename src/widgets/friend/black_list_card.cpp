#include "widgets/friend/black_list_card.h"

#include "foundation/iso_time.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/friend/card_box.h"
#include "widgets/friend/texts.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>

namespace orvo {

namespace t = friend_widget_texts;

namespace {

constexpr int kTextGap = 10;
constexpr int kLineGap = 2;

const SoftShadow kShadow{QColor(0, 0, 0, 20), 4, QPointF(0, 1), 0};

QFont font(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

} // namespace

QString BlackListCard::blockedAtText(const UserBlacklist& entry) {
    try {
        return t::kBlockedAt + DateFormatter::formatYMD_HMS(entry.createTime);
    } catch (const IsoTimeError&) {
        return t::kBlockedAt + entry.createTime;
    }
}

QList<CardButton> BlackListCard::buttons(const QRect& rect) {
    const QRect button(rect.left() + kPadding, rect.bottom() + 1 - kPadding - kButtonHeight,
                       rect.width() - 2 * kPadding, kButtonHeight);
    return {{Unblock, button, QString()}};
}

void BlackListCard::paint(QPainter& p, const QRect& rect, const UserBlacklist& entry,
                          const CardState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    paintCardBox(p, rect, kRadius, ThemeHelper::cardColor(), kShadow);
    if (state.hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(rect), kRadius, kRadius);
    }

    const QRect avatar(rect.left() + kPadding, rect.top() + kPadding, kAvatarSize, kAvatarSize);
    UserAvatar::paint(p, QRectF(avatar), entry.headPortrait);

    const int textLeft = avatar.right() + 1 + kTextGap;
    const int textWidth = qMax(0, rect.right() + 1 - kPadding - textLeft);
    int y = avatar.top();
    auto line = [&](const QString& text, const QFont& f, const QColor& color) {
        const QFontMetrics metrics(f);
        p.setFont(f);
        p.setPen(color);
        p.drawText(QRect(textLeft, y, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(text, Qt::ElideRight, textWidth));
        y += metrics.height() + kLineGap;
    };
    line(entry.nickname, font(13, QFont::Medium), ThemeHelper::textColor());
    if (!entry.nicknameCode.isEmpty())
        line(entry.nicknameCode, font(11), ThemeHelper::secondaryTextColor());
    line(blockedAtText(entry), font(11), ThemeHelper::secondaryTextColor());

    const CardButton button = buttons(rect).front();
    const QColor error = ThemeHelper::errorColor();
    const bool hot = state.hoveredButton == Unblock || state.pressedButton == Unblock;
    p.setPen(QPen(error, 1));
    p.setBrush(hot ? ThemeHelper::withOpacity(error, state.pressedButton == Unblock ? 0.16 : 0.08)
                   : QColor(Qt::transparent));
    p.drawRoundedRect(QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setFont(font(12));
    p.drawText(button.rect, Qt::AlignCenter, t::kUnblock);
}

} // namespace orvo
