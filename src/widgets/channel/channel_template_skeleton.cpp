#include "widgets/channel/channel_template_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

ChannelTemplateSkeleton::ChannelTemplateSkeleton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChannelTemplateSkeleton"));
    followTheme(this);
}

void ChannelTemplateSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor block = ThemeHelper::shimmerBaseColor();
    const auto bar = [&p](qreal x, qreal y, qreal w, qreal h, qreal r = 4) {
        p.drawRoundedRect(QRectF(x, y, w, h), r, r);
    };
    const qreal half = width() / 2.0;
    p.setBrush(block);
    // Left: the text, the first button, the heading and a row of four buttons.
    bar(0, 8, half - 32, 14);
    bar(0, 30, half - 96, 14);
    bar(0, 64, 200, 52, 8);
    bar(0, 136, 80, 16);
    for (int i = 0; i < 4; ++i)
        bar((i % 2) * 212, 168 + (i / 2) * 60, 200, 52, 8);

    p.fillRect(QRectF(half, 0, 1, height()), ThemeHelper::dividerColor());
    const qreal x = half + 24, w = half - 48;
    bar(x, 8, 80, 16);
    p.setBrush(ThemeHelper::withOpacity(block, block.alphaF() * 0.5));
    bar(x, 36, w, 150, 8);
    p.setBrush(block);
    bar(x + 16, 52, 100, 14);
    for (int i = 0; i < 3; ++i) {
        bar(x + 16, 80 + i * 32, 20, 20);
        bar(x + 44, 83 + i * 32, 140, 14);
    }
    bar(x, 208, 80, 16);
    for (int i = 0; i < 3; ++i) {
        bar(x, 240 + i * 64, 96, 22);
        bar(x, 268 + i * 64, w - 40, 12);
    }
}

} // namespace orvo
