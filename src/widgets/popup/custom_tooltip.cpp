#include "widgets/popup/custom_tooltip.h"

#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/anchor_tracker.h"
#include "widgets/popup/overlay_for.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/tooltip_bubble.h"

#include <QEvent>
#include <QVBoxLayout>

namespace orvo {

CustomTooltip::CustomTooltip(QWidget* child, const QString& message, CustomTooltipOptions options,
                             QWidget* parent)
    : QWidget(parent), m_child(child), m_message(message), m_options(options) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_child) {
        layout->addWidget(m_child);
        setSizePolicy(m_child->sizePolicy());
        // Presses on the child hide the hint even when the child takes them.
        m_child->installEventFilter(this);
    }
    m_tracker = new AnchorTracker(this, this);
    connect(m_tracker, &AnchorTracker::moved, this, [this] {
        if (!m_bubble)
            return;
        if (m_tracker->anchorOnScreen())
            place();
        else
            hideTooltip();
    });
}

CustomTooltip::~CustomTooltip() {
    hideTooltip();
}

void CustomTooltip::setMessage(const QString& message) {
    if (message == m_message)
        return;
    m_message = message;
    if (m_bubble) {
        hideTooltip();
        showTooltip();
    }
}

void CustomTooltip::setOptions(const CustomTooltipOptions& options) {
    m_options = options;
    if (m_bubble)
        place();
}

void CustomTooltip::showTooltip() {
    if (m_message.isEmpty() || !m_tracker->anchorOnScreen())
        return;
    OverlayHost* host = overlayFor(this);
    if (!host)
        return;
    if (m_bubble) {
        place();
        return;
    }
    auto* bubble = new TooltipBubble(m_message);
    m_bubble = bubble;
    host->addPopup(bubble);
    place();
}

void CustomTooltip::hideTooltip() {
    TooltipBubble::dismiss(m_bubble);
}

bool CustomTooltip::isTooltipShown() const {
    return m_bubble && m_bubble->isVisible();
}

QRect CustomTooltip::tooltipBox() const {
    return isTooltipShown() ? m_bubble->boxGeometry() : QRect();
}

void CustomTooltip::place() {
    auto* host = m_bubble ? qobject_cast<OverlayHost*>(m_bubble->parentWidget()) : nullptr;
    if (!host)
        return;
    const QRect bounds = host->rect();
    const int leftMargin = qMax(m_options.offset.x(), 0);
    const int rightMargin = qAbs(m_options.offset.x());
    const QSize size = m_bubble->boxSize(bounds.width() - leftMargin - rightMargin);
    const TooltipPlacement placement =
        placeTooltip(m_tracker->anchorRectIn(host), size, bounds, m_options.preferBelow, m_options.offset);
    m_below = placement.below;
    m_bubble->setBoxGeometry(placement.rect);
}

bool CustomTooltip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The toolkit's hover delay has passed with the pointer over this widget or a child
        // without a tooltip of its own.
        showTooltip();
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool CustomTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_child) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            hideTooltip();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CustomTooltip::leaveEvent(QEvent* event) {
    hideTooltip();
    QWidget::leaveEvent(event);
}

void CustomTooltip::hideEvent(QHideEvent* event) {
    hideTooltip();
    QWidget::hideEvent(event);
}

} // namespace orvo
