#include "pages/channel/channel_item_with_actions.h"

#include "app/app_context.h"
#include "models/channel/channel_permission.h"
#include "providers/channel_provider.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/badge_text.h"
#include "utils/string_utils.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace t = channel_texts;

namespace {

constexpr int kInsetLeft = 12;
constexpr int kIcon = 16;
constexpr int kIconGap = 8;
constexpr int kTrailingLeft = 8;
constexpr int kTrailingRight = 18;
constexpr int kActionGap = 10;
constexpr int kMuteGap = 8;
constexpr int kBadgeGap = 10;
constexpr int kBadgeMin = 20;
constexpr int kBadgePadX = 6;
constexpr int kTitlePixels = 14;
constexpr int kSubtitlePixels = 12;
constexpr int kBadgePixels = 11;

QFont font(int pixels, QFont::Weight weight) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

std::optional<ChannelPermission> currentPermission() {
    auto* channels = AppContext::current().find<ChannelProvider>();
    return channels ? channels->permission() : std::nullopt;
}

} // namespace

ChannelRowStyle::ChannelRowStyle()
    : hashSign(shellIcon(QStringLiteral("hash_sign"))), microphone(shellIcon(QStringLiteral("microphone"))),
      mutedMark(shellIcon(QStringLiteral("notifications_off"))), title(font(kTitlePixels, QFont::DemiBold)),
      subtitle(font(kSubtitlePixels, QFont::Normal)), badge(font(kBadgePixels, QFont::Bold)) {}

ActionIcon::ActionIcon(QString icon, std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_icon(shellIcon(icon)), m_action(std::move(action)) {
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

CustomTooltip* ActionIcon::withTooltip(QString icon, const QString& tooltip, std::function<void()> action,
                                       QWidget* parent) {
    auto* button = new ActionIcon(std::move(icon), std::move(action));
    CustomTooltipOptions options;
    options.preferBelow = true;
    options.offset = QPoint(0, 16);
    return new CustomTooltip(button, tooltip, options, parent);
}

void ActionIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    m_icon.paint(p, QRectF(rect()), ThemeHelper::textColor());
}

void ActionIcon::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ActionIcon::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && m_action)
        m_action();
}

ChannelItemWithActions::ChannelItemWithActions(ChannelSon channelSon, Actions actions,
                                               std::shared_ptr<ChannelRowStyle> style, QWidget* parent)
    : QWidget(parent), m_son(std::move(channelSon)), m_actions(std::move(actions)),
      m_style(std::move(style)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(showsSubtitle() ? kHeightWithMessage : kHeight);
    if (auto* channels = AppContext::current().find<ChannelProvider>())
        connect(channels, &Notifier::changed, this, &ChannelItemWithActions::refreshActions);
    followTheme(this);
}

void ChannelItemWithActions::setChannelSon(ChannelSon channelSon) {
    const bool hadSubtitle = showsSubtitle();
    const bool sameText = channelSon.name == m_son.name && channelSon.type == m_son.type &&
                          channelSon.lastMessage == m_son.lastMessage;
    m_son = std::move(channelSon);
    if (hadSubtitle != showsSubtitle())
        setFixedHeight(showsSubtitle() ? kHeightWithMessage : kHeight);
    if (!sameText)
        update();
    refreshActions();
}

void ChannelItemWithActions::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void ChannelItemWithActions::setMember(bool member) {
    if (member == m_member)
        return;
    m_member = member;
    refreshActions();
}

void ChannelItemWithActions::setUnreadCount(qint64 count) {
    count = std::max<qint64>(0, count);
    if (count == m_unread)
        return;
    m_unread = count;
    layoutTrailing();
    update();
}

void ChannelItemWithActions::setMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    layoutTrailing();
    update();
}

void ChannelItemWithActions::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    refreshActions();
}

bool ChannelItemWithActions::showsSubtitle() const {
    return m_son.type == QLatin1String("text") && m_son.lastMessage.has_value();
}

QString ChannelItemWithActions::badgeText() const {
    return orvo::badgeText(m_unread);
}

CustomTooltip* ChannelItemWithActions::inviteAction() const {
    return m_invite && m_invite->isVisibleTo(this) ? m_invite : nullptr;
}

CustomTooltip* ChannelItemWithActions::editAction() const {
    return m_edit && m_edit->isVisibleTo(this) ? m_edit : nullptr;
}

QRect ChannelItemWithActions::muteMarkRect() const {
    return m_muteRect;
}

QRect ChannelItemWithActions::badgeRect() const {
    return m_badgeRect;
}

QSize ChannelItemWithActions::sizeHint() const {
    return QSize(240, showsSubtitle() ? kHeightWithMessage : kHeight);
}

void ChannelItemWithActions::refreshActions() {
    const std::optional<ChannelPermission>& permission = currentPermission();
    const bool active = m_hovered && m_member;
    const bool invite =
        active && permission && permission->hasAnyPower({ChannelPermission::kCreateInvite}, m_son.id);
    const bool edit = active && permission && permission->hasAnyPower({ChannelPermission::kEditChannel});
    if (invite && !m_invite)
        m_invite = ActionIcon::withTooltip(
            QStringLiteral("person_add"), t::kInvite,
            [this] {
                if (m_actions.onInvite)
                    m_actions.onInvite();
            },
            this);
    if (edit && !m_edit)
        m_edit = ActionIcon::withTooltip(
            QStringLiteral("edit"), t::kEditChannel,
            [this] {
                if (m_actions.onSettings)
                    m_actions.onSettings();
            },
            this);
    if (m_invite)
        m_invite->setVisible(invite);
    if (m_edit)
        m_edit->setVisible(edit);
    layoutTrailing();
    update();
}

// Right to left from the right inset: the badge, the space before it, the mute mark or the
// actions.
void ChannelItemWithActions::layoutTrailing() {
    const int mid = height() / 2;
    int x = width() - kTrailingRight;
    m_badgeRect = {};
    m_muteRect = {};
    if (m_unread > 0) {
        const QFontMetrics fm(m_style->badge);
        const int w = std::max(kBadgeMin, fm.horizontalAdvance(badgeText()) + 2 * kBadgePadX);
        m_badgeRect = QRect(x - w, mid - kBadgeMin / 2, w, kBadgeMin);
        x -= w;
        if ((m_hovered && m_member) || m_muted)
            x -= kBadgeGap;
    }
    if (showsMuteMark()) {
        m_muteRect = QRect(x - kIcon, mid - kIcon / 2, kIcon, kIcon);
        x -= kIcon + kMuteGap;
    }
    const bool edit = m_edit && m_edit->isVisibleTo(this);
    const bool invite = m_invite && m_invite->isVisibleTo(this);
    if (edit) {
        m_edit->setGeometry(x - kIcon, mid - kIcon / 2, kIcon, kIcon);
        x -= kIcon + kActionGap;
    }
    if (invite) {
        m_invite->setGeometry(x - kIcon, mid - kIcon / 2, kIcon, kIcon);
        x -= kIcon;
    }
    m_trailingLeft = x - kTrailingLeft;
}

void ChannelItemWithActions::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTrailing();
}

void ChannelItemWithActions::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_selected)
        p.fillRect(rect(), ThemeHelper::selectedColor());
    else if (m_hovered)
        p.fillRect(rect(), ThemeHelper::hoverColor());

    const int mid = height() / 2;
    TintedIcon& icon = m_son.type == QLatin1String("voice") ? m_style->microphone : m_style->hashSign;
    icon.paint(p, QRectF(kInsetLeft, mid - kIcon / 2.0, kIcon, kIcon), ThemeHelper::iconColor());

    const int textLeft = kInsetLeft + kIcon + kIconGap;
    const int room = std::max(0, m_trailingLeft - textLeft);
    const QFontMetrics titleMetrics(m_style->title);
    p.setFont(m_style->title);
    p.setPen(ThemeHelper::textColor());
    if (showsSubtitle()) {
        const QFontMetrics subMetrics(m_style->subtitle);
        const int top = (height() - titleMetrics.height() - 2 - subMetrics.height()) / 2;
        p.drawText(QRect(textLeft, top, room, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titleMetrics.elidedText(m_son.name, Qt::ElideRight, room));
        p.setFont(m_style->subtitle);
        p.setPen(ThemeHelper::secondaryTextColor());
        const QString line = StringUtils::previewPrefix(*m_son.lastMessage).simplified();
        p.drawText(QRect(textLeft, top + titleMetrics.height() + 2, room, subMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, subMetrics.elidedText(line, Qt::ElideRight, room));
    } else {
        p.drawText(QRect(textLeft, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titleMetrics.elidedText(m_son.name, Qt::ElideRight, room));
    }

    if (!m_muteRect.isEmpty())
        m_style->mutedMark.paint(p, QRectF(m_muteRect), ThemeHelper::secondaryTextColor());
    if (!m_badgeRect.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(channel_colors::kRed);
        p.drawRoundedRect(QRectF(m_badgeRect), 10, 10);
        p.setFont(m_style->badge);
        p.setPen(Qt::white);
        p.drawText(m_badgeRect, Qt::AlignCenter, badgeText());
    }
}

void ChannelItemWithActions::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovered(true);
}

void ChannelItemWithActions::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovered(false);
    m_pressed = false;
}

void ChannelItemWithActions::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The whole row takes it, so the group section around never opens its own menu as well.
        event->accept();
        if (m_actions.onSecondaryTapDown)
            m_actions.onSecondaryTapDown(event->globalPosition().toPoint());
        return;
    }
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ChannelItemWithActions::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap && m_actions.onTap)
        m_actions.onTap();
}

} // namespace orvo
