#include "widgets/channel/hoverable_member_item.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/user_avatar.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kInsetX = 8;
constexpr int kTextGap = 8;
constexpr int kLineGap = 2;
constexpr int kTrailingGap = 4;
constexpr qreal kRadius = 4;

} // namespace

HoverableMemberItem::HoverableMemberItem(ChannelSonRoleUser user, bool isSelected, QWidget* trailing,
                                         QWidget* parent)
    : QWidget(parent), m_user(std::move(user)), m_selected(isSelected), m_trailing(trailing) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    if (m_trailing) {
        m_trailing->setParent(this);
        m_trailing->hide();
    }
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
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = selected  ? ThemeHelper::selectedColor()
                        : hovered ? ThemeHelper::hoverColor()
                                  : QColor(Qt::transparent);
    if (fill.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(row), kRadius, kRadius);
    }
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
    int right = width() - kInsetX;
    if (m_trailing && m_trailing->isVisible())
        right = m_trailing->x() - kTrailingGap;
    paint(p, rect(), m_user, m_selected, m_hovered, right);
}

void HoverableMemberItem::resizeEvent(QResizeEvent*) {
    placeTrailing();
}

void HoverableMemberItem::placeTrailing() {
    if (!m_trailing)
        return;
    const QSize size = m_trailing->sizeHint();
    m_trailing->setGeometry(width() - kInsetX - size.width(), (height() - size.height()) / 2, size.width(),
                            size.height());
}

void HoverableMemberItem::enterEvent(QEnterEvent*) {
    m_hovered = true;
    if (m_trailing) {
        placeTrailing();
        m_trailing->show();
    }
    update();
}

void HoverableMemberItem::leaveEvent(QEvent*) {
    m_hovered = false;
    if (m_trailing)
        m_trailing->hide();
    update();
}

void HoverableMemberItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

} // namespace orvo
