#include "widgets/friend/friends_friend_list_skeleton.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo::friends {

namespace {

constexpr qreal kAvatar = 36;
constexpr qreal kPadding = 16;
constexpr qreal kNameWidths[] = {120, 88, 150};

} // namespace

FriendListSkeleton::FriendListSkeleton(Style style, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_style.pulses)
        m_pulse = new PlaceholderAnimation(this, PlaceholderAnimation::Pulse{0.08, 0.15,
                                                                             std::chrono::milliseconds(1500),
                                                                             QEasingCurve::InOutQuad});
    if (AppContext::hasCurrent())
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

FriendListSkeleton::Row FriendListSkeleton::row(int index) const {
    const qreal top = index * m_style.rowHeight;
    const qreal middle = top + m_style.rowHeight / 2.0;
    const qreal textLeft = kPadding + kAvatar + 12;
    const QSizeF control = m_style.control;
    Row r;
    r.avatar = QRectF(kPadding, middle - kAvatar / 2, kAvatar, kAvatar);
    r.name = QRectF(textLeft, middle - 14, kNameWidths[index % 3], 12);
    r.code = QRectF(textLeft, middle + 4, 60, 10);
    r.control = QRectF(width() - kPadding - control.width(), middle - control.height() / 2, control.width(),
                       control.height());
    return r;
}

QSize FriendListSkeleton::sizeHint() const {
    return {400, m_style.rows * m_style.rowHeight};
}

void FriendListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor colour = ThemeHelper::dividerColor();
    p.setBrush(m_pulse ? ThemeHelper::withOpacity(colour, m_pulse->value()) : colour);
    for (int i = 0; i < m_style.rows; ++i) {
        const Row r = row(i);
        if (r.avatar.top() >= height())
            break;
        p.drawEllipse(r.avatar);
        p.drawRoundedRect(r.name, 4, 4);
        p.drawRoundedRect(r.code, 4, 4);
        p.drawRoundedRect(r.control, 4, 4);
    }
}

} // namespace orvo::friends
