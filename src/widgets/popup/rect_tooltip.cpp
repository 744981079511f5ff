#include "widgets/popup/rect_tooltip.h"

#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/anchor_tracker.h"
#include "widgets/popup/overlay_for.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/tooltip_bubble.h"

namespace orvo {

RectTooltip::RectTooltip(QWidget* view, CustomTooltipOptions options)
    : QObject(view), m_view(view), m_options(options) {
    m_tracker = new AnchorTracker(view, this);
    connect(m_tracker, &AnchorTracker::moved, this, [this] {
        if (!m_bubble)
            return;
        if (m_tracker->anchorOnScreen())
            place();
        else
            hide();
    });
}

RectTooltip::~RectTooltip() {
    hide();
}

void RectTooltip::setOptions(const CustomTooltipOptions& options) {
    m_options = options;
    if (m_bubble)
        place();
}

void RectTooltip::showFor(const QRect& rect, const QString& message) {
    if (message.isEmpty() || !m_view || !m_tracker->anchorOnScreen())
        return;
    OverlayHost* host = overlayFor(m_view);
    if (!host)
        return;
    m_rect = rect;
    if (m_bubble && message != m_message)
        hide();
    m_message = message;
    if (!m_bubble) {
        auto* bubble = new TooltipBubble(m_message);
        m_bubble = bubble;
        host->addPopup(bubble);
    }
    place();
}

void RectTooltip::hide() {
    if (!m_bubble)
        return;
    TooltipBubble* bubble = m_bubble;
    m_bubble = nullptr;
    if (auto* host = qobject_cast<OverlayHost*>(bubble->parentWidget()))
        host->removePopup(bubble);
    else
        bubble->deleteLater();
}

bool RectTooltip::isShown() const {
    return m_bubble && m_bubble->isVisible();
}

QRect RectTooltip::box() const {
    return isShown() ? m_bubble->boxGeometry() : QRect();
}

void RectTooltip::place() {
    auto* host = m_bubble ? qobject_cast<OverlayHost*>(m_bubble->parentWidget()) : nullptr;
    if (!host)
        return;
    const QRect bounds = host->rect();
    const int leftMargin = qMax(m_options.offset.x(), 0);
    const int rightMargin = qAbs(m_options.offset.x());
    const QSize size = m_bubble->boxSize(bounds.width() - leftMargin - rightMargin);
    const QRect anchor = m_rect.translated(m_tracker->anchorRectIn(host).topLeft());
    const TooltipPlacement placement =
        placeTooltip(anchor, size, bounds, m_options.preferBelow, m_options.offset);
    m_below = placement.below;
    m_bubble->setBoxGeometry(placement.rect);
}

} // namespace orvo
