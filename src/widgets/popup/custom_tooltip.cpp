#include "widgets/popup/custom_tooltip.h"

#include "widgets/popup/rect_tooltip.h"

#include <QEvent>
#include <QVBoxLayout>

namespace orvo {

CustomTooltip::CustomTooltip(QWidget* child, const QString& message, CustomTooltipOptions options,
                             QWidget* parent)
    : QWidget(parent), m_child(child), m_message(message) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_child) {
        layout->addWidget(m_child);
        setSizePolicy(m_child->sizePolicy());
        // Presses on the child hide the hint even when the child takes them.
        m_child->installEventFilter(this);
    }
    m_hint = new RectTooltip(this, options);
}

CustomTooltip::~CustomTooltip() {
    hideTooltip();
}

void CustomTooltip::setMessage(const QString& message) {
    if (message == m_message)
        return;
    m_message = message;
    if (m_hint->isShown()) {
        hideTooltip();
        showTooltip();
    }
}

const CustomTooltipOptions& CustomTooltip::options() const {
    return m_hint->options();
}

void CustomTooltip::setOptions(const CustomTooltipOptions& options) {
    m_hint->setOptions(options);
}

void CustomTooltip::showTooltip() {
    m_hint->showFor(rect(), m_message);
}

void CustomTooltip::hideTooltip() {
    m_hint->hide();
}

bool CustomTooltip::isTooltipShown() const {
    return m_hint->isShown();
}

QRect CustomTooltip::tooltipBox() const {
    return m_hint->box();
}

bool CustomTooltip::tooltipBelow() const {
    return m_hint->below();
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
