#include "widgets/friend/friend_tab_bar.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/badge_text.h"
#include "widgets/badge_colors.h"
#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kInset = 16;
constexpr int kTabGap = 24;
constexpr int kIconGap = 6;
constexpr int kLabelPaddingY = 8;
constexpr int kUnderline = 2;
constexpr int kBadgeGap = 6;
constexpr int kBadgeMin = 18;
constexpr int kBadgePaddingX = 5;
constexpr int kBadgePaddingY = 2;
constexpr int kHighlightPadding = 6;

QFont badgeFont() {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(10);
    f.setBold(true);
    return f;
}

} // namespace

FriendTabBar::FriendTabBar(QList<Tab> tabs, QWidget* parent) : QWidget(parent), m_tabs(std::move(tabs)) {
    setFixedHeight(kHeight);
    setMouseTracking(true);
    if (!m_tabs.isEmpty())
        m_current = m_tabs.front().name;
    followTheme(this);
}

void FriendTabBar::setCurrentTab(const QString& name) {
    if (name == m_current)
        return;
    m_current = name;
    updateGeometry();
    update();
}

void FriendTabBar::setBadge(const QString& name, int count) {
    if (name == m_badgeTab && count == m_badgeCount)
        return;
    m_badgeTab = name;
    m_badgeCount = count;
    updateGeometry();
    update();
}

QString FriendTabBar::badgeText() const {
    return orvo::badgeText(m_badgeCount);
}

QFont FriendTabBar::labelFont(bool selected) const {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(14);
    f.setWeight(selected ? QFont::Medium : QFont::Normal);
    return f;
}

QList<FriendTabBar::Placed> FriendTabBar::layoutTabs() const {
    QList<Placed> out;
    const QString badge = badgeText();
    const QFontMetrics badgeMetrics(badgeFont());
    int x = kInset;
    for (const Tab& tab : m_tabs) {
        const QFontMetrics metrics(labelFont(tab.name == m_current));
        const int labelHeight = metrics.height();
        const int boxHeight = labelHeight + 2 * kLabelPaddingY + kUnderline;
        const int top = kHeight - boxHeight;
        const int iconSize = tab.iconSize;
        Placed placed;
        placed.icon = QRect(x, top + kLabelPaddingY + (labelHeight - iconSize) / 2, iconSize, iconSize);
        placed.label = QRect(placed.icon.right() + 1 + kIconGap, top + kLabelPaddingY,
                             metrics.horizontalAdvance(tab.label), labelHeight);
        int right = placed.label.right() + 1;
        if (tab.name == m_badgeTab && !badge.isEmpty()) {
            const int w = qMax(kBadgeMin, badgeMetrics.horizontalAdvance(badge) + 2 * kBadgePaddingX);
            const int h = qMax(kBadgeMin, badgeMetrics.capHeight() + 2 * kBadgePaddingY);
            placed.badge = QRect(right + kBadgeGap, placed.label.center().y() - h / 2 + 1, w, h);
            right = placed.badge.right() + 1;
        }
        placed.box = QRect(x, top, right - x, boxHeight);
        out.append(placed);
        x = right + kTabGap;
    }
    return out;
}

QRect FriendTabBar::tabRect(const QString& name) const {
    const QList<Placed> placed = layoutTabs();
    for (qsizetype i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].name == name)
            return placed[i].box;
    return {};
}

QRect FriendTabBar::badgeRect() const {
    const QList<Placed> placed = layoutTabs();
    for (qsizetype i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].name == m_badgeTab)
            return placed[i].badge;
    return {};
}

QSize FriendTabBar::sizeHint() const {
    const QList<Placed> placed = layoutTabs();
    const int right = placed.isEmpty() ? kInset : placed.back().box.right() + 1;
    return QSize(right + kInset, kHeight);
}

int FriendTabBar::tabAt(const QPoint& point) const {
    const QList<Placed> placed = layoutTabs();
    for (qsizetype i = 0; i < placed.size(); ++i)
        if (placed[i].box.adjusted(-kHighlightPadding, 0, kHighlightPadding, 0).contains(point))
            return int(i);
    return -1;
}

void FriendTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QList<Placed> placed = layoutTabs();
    const QString badge = badgeText();
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const Tab& tab = m_tabs[i];
        const Placed& box = placed[i];
        const bool selected = tab.name == m_current;
        if (i == m_hovered || i == m_pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawRoundedRect(QRectF(box.box.adjusted(-kHighlightPadding, 0, kHighlightPadding, -kUnderline)),
                              4, 4);
        }
        const QColor iconColor =
            selected ? ThemeHelper::primaryColor() : ThemeHelper::withOpacity(ThemeHelper::iconColor(), 0.6);
        if (tab.icon) {
            AccountIcons::paint(p, QRectF(box.icon), *tab.icon, iconColor);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor);
            p.drawEllipse(QRectF(box.icon));
        }
        p.setFont(labelFont(selected));
        p.setPen(selected ? ThemeHelper::textColor()
                          : ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), 0.6));
        p.drawText(box.label, Qt::AlignLeft | Qt::AlignVCenter, tab.label);
        if (!box.badge.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(badge_colors::kBadgeRed));
            const qreal radius = box.badge.height() / 2.0;
            p.drawRoundedRect(QRectF(box.badge), radius, radius);
            p.setFont(badgeFont());
            p.setPen(QColor::fromRgba(badge_colors::kBadgeText));
            p.drawText(box.badge, Qt::AlignCenter, badge);
        }
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::primaryColor());
            p.drawRect(QRect(box.box.left(), box.box.bottom() + 1 - kUnderline, box.box.width(), kUnderline));
        }
    }
}

void FriendTabBar::mouseMoveEvent(QMouseEvent* event) {
    const int hovered = tabAt(event->position().toPoint());
    setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void FriendTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = tabAt(event->position().toPoint());
        update();
    }
}

void FriendTabBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (pressed >= 0 && pressed == tabAt(event->position().toPoint()))
        emit tabClicked(m_tabs[pressed].name); // may navigate and rebuild the page
}

void FriendTabBar::leaveEvent(QEvent* event) {
    m_hovered = -1;
    update();
    QWidget::leaveEvent(event);
}

} // namespace orvo
