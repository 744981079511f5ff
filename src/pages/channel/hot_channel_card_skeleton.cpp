#include "pages/channel/hot_channel_card_skeleton.h"

#include "pages/channel/hot_channel_page.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kGap = 20;
constexpr int kW = HotChannelPage::kCardWidth;
constexpr int kH = HotChannelPage::kCardHeight;

} // namespace

HotChannelCardSkeleton::HotChannelCardSkeleton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HotChannelCardSkeleton"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumWidth(kW);
    followTheme(this);
}

QSize HotChannelCardSkeleton::sizeHint() const {
    return QSize(kCards * kW + (kCards - 1) * kGap, kH);
}

void HotChannelCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor block = ThemeHelper::shimmerBaseColor();
    const QColor faint = ThemeHelper::withOpacity(block, block.alphaF() * 0.5);
    const int fits = qBound(1, (width() + kGap) / (kW + kGap), kCards);
    const int left = (width() - (fits * kW + (fits - 1) * kGap)) / 2;
    for (int i = 0; i < fits; ++i) {
        const qreal x = left + i * (kW + kGap);
        p.setBrush(faint);
        p.drawRoundedRect(QRectF(x, 0, kW, kH), 8, 8);
        p.setBrush(block);
        p.drawRoundedRect(QRectF(x, 0, kW, 120), 8, 8);
        p.drawEllipse(QRectF(x + 20, 70, 80, 80));
        p.drawRoundedRect(QRectF(x + 20, 178, 140, 16), 4, 4);
        for (int c = 0; c < 3; ++c)
            p.drawRoundedRect(QRectF(x + 20 + c * 28, 210, 20, 20), 4, 4);
        p.drawRoundedRect(QRectF(x + 20, 246, kW - 40, 44), 4, 4);
        p.drawRoundedRect(QRectF(x + 20, kH - 28, 80, 12), 4, 4);
        p.drawRoundedRect(QRectF(x + kW - 80, kH - 28, 60, 12), 4, 4);
    }
}

} // namespace orvo
