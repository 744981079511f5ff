#include "widgets/friend/skeleton_screen.h"

#include "theme/theme_helper.h"

#include <QPainter>

namespace orvo {

SkeletonScreen::SkeletonScreen(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SkeletonScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor color = ThemeHelper::textColor();
    color.setAlpha(26);
    p.setBrush(color);
    for (int i = 0; i < kRows; ++i) {
        const qreal top = i * kRowHeight + 12;
        p.drawEllipse(QRectF(16, top, 40, 40));
        const qreal left = 16 + 40 + 10;
        const qreal right = width() - 16;
        p.drawRoundedRect(QRectF(left, top + 2, 100, 16), 4, 4);
        p.drawRoundedRect(QRectF(right - 40, top + 4, 40, 12), 4, 4);
        p.drawRoundedRect(QRectF(left, top + 26, right - left, 12), 4, 4);
    }
}

} // namespace orvo
