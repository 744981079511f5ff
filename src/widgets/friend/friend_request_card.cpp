#include "widgets/friend/friend_request_card.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/friendly_time.h"
#include "widgets/friend/card_box.h"
#include "widgets/friend/texts.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kNameGap = 10;    // avatar to texts
constexpr int kLineGap = 2;     // name to time
constexpr int kContentGap = 10; // first row to the message box
constexpr int kBoxPaddingX = 10;
constexpr int kBoxPaddingY = 6;
constexpr int kTagPaddingX = 10;
constexpr int kTagPaddingY = 4;
constexpr int kButtonIcon = 16;

const SoftShadow kShadow{QColor(0, 0, 0, 26), 2, QPointF(0, 1), 0};

QFont font(int pixels, QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setWeight(weight);
    f.setItalic(italic);
    return f;
}

QFont contentFont() {
    return font(12, QFont::Normal, true);
}

QFont tagFont() {
    return font(12, QFont::Medium);
}

int textWidthOf(int cardWidth) {
    return qMax(1, cardWidth - 2 * FriendRequestCard::kPadding - 2 * kBoxPaddingX);
}

int contentTextHeight(const FriendAsk& ask, int cardWidth) {
    const QFontMetrics metrics(contentFont());
    return metrics
        .boundingRect(QRect(0, 0, textWidthOf(cardWidth), 100000), Qt::TextWordWrap | Qt::TextWrapAnywhere,
                      FriendRequestCard::quotedContent(ask))
        .height();
}

struct TagColors {
    QColor text;
    QColor fill;
};

TagColors tagColors(FriendRequestCard::Control control) {
    using C = FriendRequestCard::Control;
    switch (control) {
    case C::Added:
        return {ThemeHelper::primaryColor(), ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2)};
    case C::Refused:
        return {ThemeHelper::errorColor(), ThemeHelper::withOpacity(ThemeHelper::errorColor(), 0.2)};
    default:
        return {ThemeHelper::secondaryTextColor(),
                ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), 32 / 255.0)};
    }
}

} // namespace

FriendRequestCard::Control FriendRequestCard::controlFor(const QString& state, bool received) {
    if (state == u"wait")
        return received ? Control::Answer : Control::Waiting;
    if (state == u"ok")
        return Control::Added;
    if (state == u"refuse")
        return Control::Refused;
    return Control::None;
}

QString FriendRequestCard::tagText(Control control) {
    switch (control) {
    case Control::Waiting:
        return friend_widget_texts::kWaiting;
    case Control::Added:
        return friend_widget_texts::kAdded;
    case Control::Refused:
        return friend_widget_texts::kRefused;
    default:
        return {};
    }
}

QString FriendRequestCard::quotedContent(const FriendAsk& ask) {
    return u'"' + ask.content + u'"';
}

int FriendRequestCard::height(const FriendAsk& ask, int width) {
    int h = 2 * kPadding + kAvatarSize;
    if (!ask.content.isEmpty())
        h += kContentGap + 2 * kBoxPaddingY + contentTextHeight(ask, width);
    return h;
}

QList<CardButton> FriendRequestCard::buttons(const QRect& rect, Control control) {
    if (control != Control::Answer)
        return {};
    const int top = rect.top() + kPadding + (kAvatarSize - kButtonSize) / 2;
    const int acceptLeft = rect.right() + 1 - kPadding - kButtonSize;
    const int refuseLeft = acceptLeft - kButtonGap - kButtonSize;
    return {{Refuse, QRect(refuseLeft, top, kButtonSize, kButtonSize), friend_widget_texts::kRefuse},
            {Accept, QRect(acceptLeft, top, kButtonSize, kButtonSize), friend_widget_texts::kAccept}};
}

QRect FriendRequestCard::contentRect(const FriendAsk& ask, const QRect& rect) {
    if (ask.content.isEmpty())
        return {};
    const int top = rect.top() + kPadding + kAvatarSize + kContentGap;
    return QRect(rect.left() + kPadding, top, rect.width() - 2 * kPadding,
                 2 * kBoxPaddingY + contentTextHeight(ask, rect.width()));
}

void FriendRequestCard::paint(QPainter& p, const QRect& rect, const FriendAsk& ask, Control control,
                              const CardState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    paintCardBox(p, rect, kRadius, ThemeHelper::cardColor(), kShadow);

    const QRect avatar(rect.left() + kPadding, rect.top() + kPadding, kAvatarSize, kAvatarSize);
    UserAvatar::paint(p, QRectF(avatar), ask.headPortrait.value_or(QString()));

    // The control at the right end of the first row.
    int controlLeft = rect.right() + 1 - kPadding;
    const QString tag = tagText(control);
    if (!tag.isEmpty()) {
        const QFontMetrics metrics(tagFont());
        const QSize size(metrics.horizontalAdvance(tag) + 2 * kTagPaddingX,
                         metrics.height() + 2 * kTagPaddingY);
        const QRect pill(controlLeft - size.width(), avatar.center().y() - size.height() / 2 + 1,
                         size.width(), size.height());
        const TagColors colors = tagColors(control);
        p.setPen(Qt::NoPen);
        p.setBrush(colors.fill);
        p.drawRoundedRect(QRectF(pill), 12, 12);
        p.setFont(tagFont());
        p.setPen(colors.text);
        p.drawText(pill, Qt::AlignCenter, tag);
        controlLeft = pill.left();
    }
    for (const CardButton& button : buttons(rect, control)) {
        const bool accept = button.id == Accept;
        const QRectF circle(button.rect);
        p.setPen(Qt::NoPen);
        p.setBrush(accept ? ThemeHelper::primaryColor()
                          : ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.2));
        p.drawEllipse(circle);
        if (state.hoveredButton == button.id || state.pressedButton == button.id) {
            p.setBrush(accept ? ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 180 / 255.0)
                              : QColor(128, 128, 128, 51));
            p.drawEllipse(circle);
        }
        const qreal inset = (kButtonSize - kButtonIcon) / 2.0;
        AccountIcons::paint(p, circle.adjusted(inset, inset, -inset, -inset),
                            accept ? AccountIcon::Check : AccountIcon::Close,
                            accept ? QColor(Qt::white)
                                   : ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7));
        controlLeft = qMin(controlLeft, button.rect.left());
    }

    // The nickname over the request's time.
    const int textLeft = avatar.right() + 1 + kNameGap;
    const int textWidth = qMax(0, controlLeft - 8 - textLeft);
    const QFont nameFont = font(14, QFont::Medium);
    const QFont timeFont = font(11);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics timeMetrics(timeFont);
    const int block = nameMetrics.height() + kLineGap + timeMetrics.height();
    const int top = avatar.top() + (kAvatarSize - block) / 2;
    p.setFont(nameFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(textLeft, top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(ask.nickname, Qt::ElideRight, textWidth));
    p.setFont(timeFont);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(textLeft, top + nameMetrics.height() + kLineGap, textWidth, timeMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               timeMetrics.elidedText(friendlyTime(ask), Qt::ElideRight, textWidth));

    const QRect box = contentRect(ask, rect);
    if (box.isEmpty())
        return;
    p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5), 1));
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 77 / 255.0));
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setFont(contentFont());
    p.setPen(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.8));
    p.drawText(box.adjusted(kBoxPaddingX, kBoxPaddingY, -kBoxPaddingX, -kBoxPaddingY),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, quotedContent(ask));
}

} // namespace orvo
