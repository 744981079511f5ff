#include "widgets/popup/rect_tooltip.h"

#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/overlay_for.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/tooltip_bubble.h"

namespace orvo {

RectTooltip::RectTooltip(QWidget* view, CustomTooltipOptions options)
    : QObject(view), m_view(view), m_options(options) {}

RectTooltip::~RectTooltip() {
    hide();
}

void RectTooltip::show(const QRect& rect, const QString& message) {
    if (message.isEmpty() || !m_view || !m_view->isVisible()) {
        hide();
        return;
    }
    OverlayHost* host = overlayFor(m_view);
    if (!host)
        return;
    if (m_bubble && (m_message != message || m_anchor != rect))
        hide();
    m_anchor = rect;
    m_message = message;
    if (!m_bubble) {
        auto* bubble = new TooltipBubble(message);
        m_bubble = bubble;
        host->addPopup(bubble);
    }
    const QRect bounds = host->rect();
    const int leftMargin = qMax(m_options.offset.x(), 0);
    const int rightMargin = qAbs(m_options.offset.x());
    const QSize size = m_bubble->boxSize(bounds.width() - leftMargin - rightMargin);
    const QRect anchor(m_view->mapTo(host->window(), rect.topLeft()), rect.size());
    const QRect inHost(host->mapFrom(host->window(), anchor.topLeft()), rect.size());
    m_bubble->setBoxGeometry(
        placeTooltip(inHost, size, bounds, m_options.preferBelow, m_options.offset).rect);
}

void RectTooltip::hide() {
    TooltipBubble::dismiss(m_bubble);
}

bool RectTooltip::isShown() const {
    return m_bubble && m_bubble->isVisible();
}

QRect RectTooltip::tooltipBox() const {
    return isShown() ? m_bubble->boxGeometry() : QRect();
}

} // namespace orvo
