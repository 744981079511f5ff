#include "widgets/cloud_server/loading/integration_card_skeleton.h"

#include "models/cloud_server/cloud_server_colors.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/ordering_pulse.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kBorder = 2;
constexpr qreal kPadX = 12;
constexpr qreal kPadY = 6;
constexpr qreal kStrip = 28;
constexpr qreal kBody = 156;
constexpr qreal kRowGap = 8;

void bar(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    p.drawRoundedRect(QRectF(x, y, w, h), 4, 4);
}

} // namespace

IntegrationCardSkeleton::IntegrationCardSkeleton(int width, int height, QWidget* parent)
    : QWidget(parent), m_size(width, height), m_pulse(makeOrderingPulse(this)) {
    setFixedSize(m_size);
    followTheme(this);
}

void IntegrationCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pulse = m_pulse->value();
    const QColor card = ThemeHelper::cardColor();
    const QRectF inner = QRectF(rect()).adjusted(kBorder, kBorder, -kBorder, -kBorder);
    p.setPen(Qt::NoPen);
    p.setBrush(card);
    p.drawRoundedRect(QRectF(rect()), 4, 4);

    // The bars are the card's colour over itself, so they show as a lighter or darker breath.
    const QColor barColor = pulsed(card.lightness() < 128 ? card.lighter(160) : card.darker(112), pulse);
    const qreal left = inner.left() + kPadX;
    const qreal width = inner.width() - 2 * kPadX;
    qreal y = inner.top() + kPadY;
    const qreal bodyBottom = inner.top() + kBody;

    p.setBrush(barColor);
    bar(p, left, y, width - 20 - kRowGap, 15);
    p.setBrush(pulsed(barColor, pulse - 0.3));
    p.drawEllipse(QRectF(left + width - 20, y, 20, 20));
    y += 20 + kRowGap;
    p.setBrush(barColor);
    p.drawEllipse(QRectF(left, y, 20, 20));
    bar(p, left + 26, y + 4, width * 0.3, 12);
    y += 20 + kRowGap;
    const qreal tail = 12 + 4 + 12;
    const qreal blockBottom = bodyBottom - kPadY - tail - kRowGap;
    qreal line = y;
    for (qreal share : {0.9, 0.7, 0.8}) {
        if (line + 12 > blockBottom)
            break;
        bar(p, left, line, width * share, 12);
        line += 12 + 4;
    }
    y = blockBottom + kRowGap;
    bar(p, left, y, width * 0.2, 12);
    bar(p, left, y + 12 + 4, width * 0.3, 12);

    // The vote strip in the page background.
    const QRectF votes(inner.left(), bodyBottom, inner.width(), kStrip);
    p.setBrush(ThemeHelper::backgroundColor());
    p.drawRect(votes);
    p.setBrush(barColor);
    const qreal voteY = votes.center().y() - 6;
    bar(p, left, voteY, 40, 12);
    bar(p, left + 48, voteY, 40, 12);
    bar(p, left + width - width * 0.3, voteY, width * 0.3, 12);

    // The verdict strip, dark in every theme.
    const QRectF verdict(inner.left(), votes.bottom(), inner.width(), inner.bottom() - votes.bottom());
    p.setBrush(cloud_server_colors::color(cloud_server_colors::kVerdictStripDark));
    p.drawRect(verdict);
    p.setBrush(pulsed(barColor, pulse - 0.2));
    bar(p, left, verdict.center().y() - 6, width * 0.6, 12);
}

} // namespace orvo
