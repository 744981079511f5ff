#include "widgets/cloud_server/loading/invite_friend_list_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

InviteFriendListSkeleton::InviteFriendListSkeleton(QWidget* parent)
    : QWidget(parent), m_pulse(new PlaceholderAnimation(
                           this, PlaceholderAnimation::Pulse{0.08, 0.15, std::chrono::milliseconds(1500),
                                                             QEasingCurve::InOutQuad})) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InviteFriendListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), m_pulse->value()));
    for (int row = 0; row < kRows; ++row) {
        const qreal top = row * kRowHeight;
        if (top >= height())
            break;
        const qreal middle = top + kRowHeight / 2.0;
        p.drawEllipse(QRectF(16, middle - 18, 36, 36));
        p.drawRoundedRect(QRectF(64, middle - 14, 120, 12), 4, 4);
        p.drawRoundedRect(QRectF(64, middle + 4, 72, 10), 4, 4);
        p.drawRoundedRect(QRectF(width() - 16 - 64, middle - 16, 64, 32), 4, 4);
    }
}

} // namespace orvo
