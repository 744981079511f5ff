#include "widgets/channel/channel_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kBanner = 140;
constexpr int kHeader = 42;
constexpr int kGroupTitle = 32;
constexpr int kRow = 48;
constexpr int kGroupGap = 8;
constexpr int kInset = 12;
constexpr qreal kRadius = 4;

} // namespace

ChannelSkeleton::ChannelSkeleton(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    followTheme(this);
}

QSize ChannelSkeleton::sizeHint() const {
    return QSize(kWidth, kBanner + kGroups * (kGroupTitle + kRowsPerGroup * kRow + kGroupGap));
}

void ChannelSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
    const QColor block = ThemeHelper::shimmerBaseColor();
    auto bar = [&p, &block](qreal x, qreal y, qreal w, qreal h, qreal radius = kRadius) {
        p.setPen(Qt::NoPen);
        p.setBrush(block);
        p.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
    };
    const int inner = kWidth - 1;

    // The banner band, with the header's name and button blocks over its top.
    p.fillRect(QRect(0, 0, inner, kBanner), ThemeHelper::withOpacity(block, block.alphaF() * 0.5));
    bar(16, (kHeader - 16) / 2.0, 120, 16);
    bar(inner - 16 - 20, (kHeader - 20) / 2.0, 20, 20, 10);

    qreal y = kBanner;
    for (int g = 0; g < kGroups; ++g) {
        y += kGroupGap;
        bar(kInset, y + (kGroupTitle - 10) / 2.0, 70 + 20 * (g % 2), 10);
        y += kGroupTitle;
        for (int r = 0; r < kRowsPerGroup; ++r) {
            bar(kInset, y + (kRow - 16) / 2.0, 16, 16);
            bar(kInset + 24, y + 10, 110 - 14 * ((g + r) % 3), 12);
            bar(kInset + 24, y + 28, 160 - 20 * ((g * 2 + r) % 3), 9);
            y += kRow;
        }
    }
    p.fillRect(QRect(inner, 0, 1, height()), ThemeHelper::dividerColor());
}

} // namespace orvo
