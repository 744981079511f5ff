#include "widgets/cloud_server/resource_progress_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

// The bar's fixed colours, the same in every theme.
const QColor kTrack(0xEE, 0xEE, 0xEE);
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kLightGreen(0x8B, 0xC3, 0x4A);
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kAmber(0xFF, 0xC1, 0x07);
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kLightRed(0xFF, 0x52, 0x52);
constexpr qreal kRadius = 4;

} // namespace

ResourceProgressBar::ResourceProgressBar(double percent, QWidget* parent)
    : QWidget(parent), m_percent(percent) {
    setFixedSize(kWidth, kHeight);
}

void ResourceProgressBar::setPercent(double percent) {
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

double ResourceProgressBar::clamped(double percent) {
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0);
}

std::pair<QColor, QColor> ResourceProgressBar::gradient(double clampedPercent) {
    if (clampedPercent < 80)
        return {kGreen, kLightGreen};
    if (clampedPercent < 90)
        return {kOrange, kAmber};
    return {kRed, kLightRed};
}

void ResourceProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrack);
    p.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), kRadius, kRadius);
    const double share = clamped(m_percent);
    const qreal width = kWidth * share / 100.0;
    if (width <= 0)
        return;
    const auto [from, to] = gradient(share);
    QLinearGradient fill(0, 0, width, 0);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, width, kHeight), std::min(kRadius, width / 2), kRadius);
}

} // namespace orvo
