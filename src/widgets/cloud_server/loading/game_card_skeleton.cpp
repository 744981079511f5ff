#include "widgets/cloud_server/loading/game_card_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kInset = 8;
constexpr int kBar = 12;

} // namespace

GameCardSkeleton::GameCardSkeleton(QSize size, QWidget* parent)
    : QWidget(parent), m_size(size), m_ring(new Spinner(20, 2, this)) {
    resize(size);
    followTheme(this);
}

void GameCardSkeleton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int pictureHeight = height() - 2 * kInset - kBar - kInset;
    m_ring->move((width() - m_ring->width()) / 2, kInset + (pictureHeight - m_ring->height()) / 2);
}

void GameCardSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()), 4, 4);
    const QColor faint = ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), 0.15);
    const qreal pictureHeight = height() - 2 * kInset - kBar - kInset;
    p.setBrush(faint);
    p.drawRoundedRect(QRectF(kInset, kInset, width() - 2 * kInset, pictureHeight), 4, 4);
    const qreal barWidth = width() * 0.6;
    p.drawRoundedRect(QRectF((width() - barWidth) / 2, kInset + pictureHeight + kInset, barWidth, kBar), 6,
                      6);
}

} // namespace orvo
