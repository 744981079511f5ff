#include "widgets/channel/permission_group_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>
#include <algorithm>

namespace orvo {

namespace {

constexpr qreal kColumn = 200;
constexpr qreal kInset = 16;
constexpr qreal kDividerSpace = 16;
constexpr qreal kRadius = 4;
constexpr qreal kBarHeight = 56;

} // namespace

PermissionGroupSkeleton::PermissionGroupSkeleton(QWidget* parent) : QWidget(parent) {
    followTheme(this);
}

QList<QRectF> PermissionGroupSkeleton::blocks(const QSizeF& size) {
    QList<QRectF> out;
    qreal row = kInset;
    for (int i = 0; i < 5; ++i, row += 40 + 8)
        out << QRectF(kInset, row, kColumn - 2 * kInset, 40);

    const qreal left = kColumn + kDividerSpace + 1 + kDividerSpace;
    const qreal right = std::max(left, size.width() - 24);
    for (int i = 0; i < 3; ++i)
        out << QRectF(left + i * (72 + 24), 0, 72, 28);
    qreal item = 28 + 24;
    for (int i = 0; i < 4; ++i, item += 56 + 16)
        out << QRectF(left, item, right - left, 56);

    const QRectF bar(left, std::max(item, size.height() - kBarHeight - 16), right - left, kBarHeight);
    out << bar;
    out << QRectF(bar.right() - 16 - 72, bar.center().y() - 15, 72, 30);
    out << QRectF(bar.right() - 16 - 72 - 12 - 56, bar.center().y() - 15, 56, 30);
    return out;
}

void PermissionGroupSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor divider = ThemeHelper::dividerColor();
    const QList<QRectF> all = blocks(size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        // The bar is the faintest, so its buttons stand out on it.
        const bool bar = i == all.size() - 3;
        p.setBrush(ThemeHelper::withOpacity(divider, bar ? 0.2 : 0.4));
        p.drawRoundedRect(all[i], kRadius, kRadius);
    }
    p.fillRect(QRectF(kColumn + kDividerSpace, 0, 1, height()), ThemeHelper::withOpacity(divider, 0.4));
}

} // namespace orvo
