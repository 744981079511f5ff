#include "pages/cloud_server/game_settings/game_settings_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kSettingCount = 5;
constexpr int kSettingHeight = 16 + 8 + 12 + 8 + 40 + 24;

QColor grey(qreal opacity) {
    return ThemeHelper::withOpacity(QColor(Qt::gray), opacity);
}

} // namespace

GameSettingsSkeleton::GameSettingsSkeleton(QWidget* parent)
    : QWidget(parent),
      m_animation(new PlaceholderAnimation(
          this, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500), [] { return grey(0.2); },
                                              [] { return grey(0.05); }})) {
    followTheme(this);
}

QSize GameSettingsSkeleton::sizeHint() const {
    return {600, 40 + 16 + 40 + 14 + kSettingCount * kSettingHeight + 32 + 12 + 44};
}

void GameSettingsSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QBrush shimmer = m_animation->shimmerBrush();
    const int w = width();
    const auto bar = [&](const QRectF& r, qreal radius = 4) {
        p.setBrush(shimmer);
        p.drawRoundedRect(r, radius, radius);
    };

    // Header: a round spot, a title bar and a full-width line.
    p.setBrush(shimmer);
    p.drawEllipse(QRectF(0, 0, 40, 40));
    bar({52, 2, 120, 20});
    bar({52, 28, qreal(w - 52), 14});
    int y = 56;

    // Tabs: the first in the primary colour, the others in the divider colour.
    p.setBrush(ThemeHelper::primaryColor());
    p.drawRoundedRect(QRectF(0, y, 100, 40), 8, 8);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.6));
        p.drawRoundedRect(QRectF(104 + i * 84, y, 80, 40), 8, 8);
    }
    y += 40 + 14;

    // The card of settings.
    const QRectF card(0, y, w, kSettingCount * kSettingHeight + 32);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, 8, 8);
    const qreal inner = w - 32;
    qreal sy = y + 16;
    for (int i = 0; i < kSettingCount; ++i) {
        bar({16, sy, 150, 16});
        bar({16, sy + 24, inner, 12});
        const qreal cy = sy + 44;
        if (i % 3 == 0) {
            bar({16, cy + 10, 40, 16});
            bar({64, cy + 8, 44, 24}, 12);
        } else {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(shimmer, 1));
            p.drawRoundedRect(QRectF(16.5, cy + 0.5, inner - 1, 39), 6, 6);
            if (i % 3 == 2) {
                QPainterPath arrow;
                const qreal ax = 16 + inner - 24;
                arrow.moveTo(ax, cy + 17);
                arrow.lineTo(ax + 5, cy + 23);
                arrow.lineTo(ax + 10, cy + 17);
                p.drawPath(arrow);
            }
            p.setPen(Qt::NoPen);
        }
        sy += kSettingHeight;
    }

    // The save button at the right.
    bar({qreal(w - 90), card.bottom() + 12, 90, 44}, 6);
}

} // namespace orvo
