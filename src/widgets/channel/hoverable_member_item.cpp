#include "widgets/channel/hoverable_member_item.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/user_avatar.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kInsetX = 8;
constexpr int kTextGap = 8;
constexpr int kLineGap = 2;

} // namespace

HoverableMemberItem::HoverableMemberItem(ChannelSonRoleUser user, bool isSelected, QWidget* trailing,
                                         QWidget* parent)
    : HoverRow(trailing, kInsetX, parent), m_user(std::move(user)), m_selected(isSelected) {
    connect(&ImageLoader::instance(), &ImageLoader::loaded, this, qOverload<>(&QWidget::update));
    followTheme(this);
}

void HoverableMemberItem::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void HoverableMemberItem::paint(QPainter& p, const QRect& row, const ChannelSonRoleUser& user, bool selected,
                                bool hovered, int textRight) {
    paintFill(p, row, selected, hovered);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF avatar(row.left() + kInsetX, row.top() + (row.height() - kAvatar) / 2.0, kAvatar, kAvatar);
    UserAvatar::paint(p, avatar, user.headPortrait);

    const int left = int(avatar.right()) + kTextGap;
    const int width = qMax(0, textRight - left);
    const QFont name = pixelFont(13, selected ? QFont::DemiBold : QFont::Normal);
    const QFont code = pixelFont(11, selected ? QFont::DemiBold : QFont::Normal);
    const QFontMetrics nameMetrics(name);
    const QFontMetrics codeMetrics(code);
    int y = row.top() + (row.height() - nameMetrics.height() - kLineGap - codeMetrics.height()) / 2;
    p.setFont(name);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(user.nickname, Qt::ElideRight, width));
    y += nameMetrics.height() + kLineGap;
    p.setFont(code);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(left, y, width, codeMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               codeMetrics.elidedText(user.nicknameCode, Qt::ElideRight, width));
    p.restore();
}

QSize HoverableMemberItem::sizeHint() const {
    return {kInsetX * 2 + kAvatar + kTextGap, kHeight};
}

QSize HoverableMemberItem::minimumSizeHint() const {
    return sizeHint();
}

void HoverableMemberItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, rect(), m_user, m_selected, isHovered(), contentRight());
}

} // namespace orvo
