#include "widgets/channel/permission_settings_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kIndent = 24;
constexpr qreal kColumn = 200;
constexpr qreal kColumnInset = 16;
constexpr qreal kDividerSpace = 16;
constexpr qreal kRadius = 4;

} // namespace

PermissionSettingsSkeleton::PermissionSettingsSkeleton(QWidget* parent)
    : QWidget(parent), m_shimmer(new PlaceholderAnimation(
                           this, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500)})) {
    followTheme(this);
}

bool PermissionSettingsSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
}

QList<QRectF> PermissionSettingsSkeleton::blocks(qreal width) {
    QList<QRectF> out;
    qreal y = kIndent;
    out << QRectF(kIndent, y, 120, 32);
    y += 32 + 8;
    out << QRectF(kIndent, y, 300, 20);
    y += 20 + 32;

    // The role column: the button block, then five rows.
    const qreal top = y;
    qreal row = top + kColumnInset;
    out << QRectF(kColumnInset, row, kColumn - 2 * kColumnInset, 40);
    row += 40 + kColumnInset;
    for (int i = 0; i < 5; ++i, row += 44 + 8)
        out << QRectF(kColumnInset, row, kColumn - 2 * kColumnInset, 44);

    // The tabs and the permission rows right of the divider.
    const qreal left = kColumn + kDividerSpace + 1 + kDividerSpace;
    const qreal right = std::max(left, width - kIndent);
    for (int i = 0; i < 4; ++i)
        out << QRectF(left + i * (80 + 32), top, 80, 36);
    qreal item = top + 36 + 10;
    for (int i = 0; i < 8; ++i, item += 72 + 16)
        out << QRectF(left, item, right - left, 72);
    return out;
}

void PermissionSettingsSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (const QRectF& block : blocks(width()))
        path.addRoundedRect(block, kRadius, kRadius);
    p.fillPath(path, m_shimmer->shimmerBrush());
    const QList<QRectF> all = blocks(width());
    const qreal x = kColumn + kDividerSpace;
    p.fillRect(QRectF(x, all[2].top() - kColumnInset, 1, height()), ThemeHelper::dividerColor());
}

} // namespace orvo
