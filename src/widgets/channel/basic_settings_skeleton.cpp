#include "widgets/channel/basic_settings_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {
constexpr int kMargin = 24;
}

BasicSettingsSkeleton::BasicSettingsSkeleton(QWidget* parent)
    : QWidget(parent), m_pulse(new PlaceholderAnimation(
                           this, PlaceholderAnimation::Pulse{0.6, 1.0, std::chrono::milliseconds(1000),
                                                             QEasingCurve::InOutSine})) {
    followTheme(this);
}

QList<BasicSettingsSkeleton::Block> BasicSettingsSkeleton::blocks(qreal width) {
    // (space before, height, width or 0 for the full width, radius)
    const struct {
        qreal space, height, width, radius;
    } rows[] = {{0, 28, 120, 8}, {12, 18, 180, 6}, {32, 18, 80, 6},
                {8, 40, 0, 8},   {24, 18, 80, 6},  {8, 80, 0, 8}};
    QList<Block> out;
    qreal y = 0;
    for (const auto& row : rows) {
        y += row.space;
        out.append({QRectF(0, y, row.width > 0 ? row.width : width, row.height), row.radius});
        y += row.height;
    }
    return out;
}

QSize BasicSettingsSkeleton::sizeHint() const {
    const QList<Block> all = blocks(400);
    return {400 + 2 * kMargin, int(all.last().rect.bottom()) + 2 * kMargin};
}

void BasicSettingsSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor c = ThemeHelper::dividerColor();
    c.setAlphaF(c.alphaF() * 0.18 * m_pulse->value());
    p.setBrush(c);
    p.translate(kMargin, kMargin);
    for (const Block& block : blocks(width() - 2 * kMargin))
        p.drawRoundedRect(block.rect, block.radius, block.radius);
}

} // namespace orvo
