#include "widgets/friend/person_row_painter.h"

#include "theme/theme_helper.h"
#include "widgets/user/user_avatar.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvo {

void PersonRowPainter::paint(QPainter& p, const QRect& r, const QFont& base, bool hovered,
                             const Person& person, int textRight) {
    if (hovered)
        p.fillRect(r, ThemeHelper::hoverColor());
    const QRectF avatar(r.left() + kPadding, r.center().y() - kAvatar / 2.0 + 1, kAvatar, kAvatar);
    UserAvatar::paint(p, avatar, person.headPortrait, person.online);

    const int textLeft = int(avatar.right()) + 12;
    const int textWidth = qMax(0, textRight - textLeft);
    QFont name = base;
    name.setPixelSize(14);
    p.setFont(name);
    p.setPen(ThemeHelper::textColor());
    const QFontMetrics nameMetrics(name);
    const bool hasSecond = !person.secondLine.isEmpty();
    const int nameTop =
        hasSecond ? r.center().y() - nameMetrics.height() : r.center().y() - nameMetrics.height() / 2;
    p.drawText(QRect(textLeft, nameTop, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(person.nickname, Qt::ElideRight, textWidth));
    if (!hasSecond)
        return;
    QFont second = base;
    second.setPixelSize(12);
    p.setFont(second);
    p.setPen(ThemeHelper::secondaryTextColor());
    const QFontMetrics secondMetrics(second);
    p.drawText(QRect(textLeft, r.center().y() + 2, textWidth, secondMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               secondMetrics.elidedText(person.secondLine, Qt::ElideRight, textWidth));
}

} // namespace orvo
