#include "widgets/cloud_server/loading/processor_node_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/ordering_pulse.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kGap = 12;
constexpr qreal kChipRadius = 4;
constexpr QSizeF kBar(144, 14);

} // namespace

ProcessorNodeSkeleton::ProcessorNodeSkeleton(int chips, QSize chipSize, QWidget* parent)
    : QWidget(parent), m_chips(chips), m_chip(chipSize), m_pulse(makeOrderingPulse(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(m_chip.height());
    followTheme(this);
}

qreal ProcessorNodeSkeleton::chipFillOpacity() const {
    return m_pulse->value() - 0.1;
}

qreal ProcessorNodeSkeleton::barOpacity() const {
    return m_pulse->value() - 0.3;
}

QSize ProcessorNodeSkeleton::sizeHint() const {
    return QSize(m_chips * (m_chip.width() + kGap), m_chip.height());
}

void ProcessorNodeSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal top = (height() - m_chip.height()) / 2.0;
    const QColor fill = pulsed(ThemeHelper::backgroundColor(), chipFillOpacity());
    const QColor outline = pulsed(ThemeHelper::dividerColor(), m_pulse->value());
    const QColor bar = pulsed(ThemeHelper::secondaryTextColor(), barOpacity());
    for (int i = 0; i < m_chips; ++i) {
        const qreal left = i * (m_chip.width() + kGap);
        if (left >= width())
            break; // the row does not scroll: chips beyond the edge are cut
        const QRectF chip(left + 0.5, top + 0.5, m_chip.width() - 1, m_chip.height() - 1);
        p.setPen(QPen(outline, 1));
        p.setBrush(fill);
        p.drawRoundedRect(chip, kChipRadius, kChipRadius);
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        const QRectF barRect(chip.center().x() - kBar.width() / 2, chip.center().y() - kBar.height() / 2,
                             kBar.width(), kBar.height());
        p.drawRoundedRect(barRect, kBar.height() / 2, kBar.height() / 2);
    }
}

} // namespace orvo
