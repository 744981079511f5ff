#include "widgets/popup/popup_overlay.h"

#include "foundation/diag.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/texts.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <utility>

namespace orvo {

PopupOverlay::PopupOverlay(QWidget* child, PopupOverlayOptions options, QWidget* parent)
    : QWidget(parent), m_options(options) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_ownController = new PopupOverlayController(this);
    m_controller = m_ownController;
    bindController();
    setChild(child);
    if (!m_popup) // no child: the popup itself is the anchor
        rebuildAnchor();
}

PopupOverlay::~PopupOverlay() {
    // Leaving the screen closes the panel; the controller is no longer bound.
    if (m_controller)
        m_controller->clearCallbacks(this);
    m_builder = nullptr;
    if (m_popup) {
        m_popup->blockSignals(true);
        m_popup->close();
    }
}

void PopupOverlay::setChild(QWidget* child) {
    if (child == m_child)
        return;
    hidePanel();
    delete m_child.data();
    m_child = child;
    if (m_child) {
        layout()->addWidget(m_child);
        setSizePolicy(m_child->sizePolicy());
        m_child->show();
    }
    rebuildAnchor();
}

void PopupOverlay::rebuildAnchor() {
    delete m_popup;
    // The child is the anchor; without one the popup itself is.
    m_popup = new AnchoredPopup(m_child ? m_child.data() : this, this);
    connect(m_popup, &AnchoredPopup::outsideTapped, this, &PopupOverlay::hidePanel);
    connect(m_popup, &AnchoredPopup::closed, this, [this] {
        // Also when the overlay went away under an open panel.
        if (m_controller)
            m_controller->markHidden();
        emit closed();
    });
}

void PopupOverlay::setContent(QWidget* content) {
    if (content == m_content)
        return;
    if (m_popup->isOpen() && !m_builder)
        hidePanel();
    delete m_content.data();
    m_content = content;
    if (m_content) {
        m_content->hide();
        m_content->setParent(this);
    }
}

void PopupOverlay::setPanelBuilder(PopupPanelBuilder builder) {
    m_builder = std::move(builder);
}

void PopupOverlay::setController(PopupOverlayController* controller) {
    PopupOverlayController* next = controller ? controller : m_ownController;
    if (next == m_controller)
        return;
    hidePanel();
    if (m_controller)
        m_controller->clearCallbacks(this);
    m_controller = next;
    bindController();
}

PopupOverlayController* PopupOverlay::controller() const {
    return m_controller;
}

void PopupOverlay::bindController() {
    m_controller->setCallbacks(
        this, [this] { showPanel(); }, [this] { hidePanel(); });
}

void PopupOverlay::setOptions(const PopupOverlayOptions& options) {
    m_options = options;
    m_popup->reposition();
}

bool PopupOverlay::isOpen() const {
    return m_popup && m_popup->isOpen();
}

PopupPanel* PopupOverlay::panel() const {
    return m_popup ? m_popup->panel() : nullptr;
}

void PopupOverlay::showPanel() {
    if (m_popup->isOpen()) {
        m_popup->blockSignals(true);
        m_popup->close();
        m_popup->blockSignals(false);
    }
    const std::uint64_t opening = ++m_opening;
    QWidget* content = nullptr;
    if (m_builder) {
        QPointer<PopupOverlay> self(this);
        content = m_builder([self, opening] {
            if (self && self->m_opening == opening)
                self->hidePanel();
        });
    } else {
        content = m_content;
    }
    AnchoredPopup::Options open;
    // In hover mode the pointer leaving the child closes the panel; a barrier over the window
    // would take the pointer away from the child at once.
    open.closeOnOutsideTap = m_options.closeOnOutsideTap && !m_options.hoverMode;
    open.width = m_options.panelWidth.value_or(0);
    open.contentHome = m_builder ? nullptr : this;
    auto placer = [this](const QRect& anchor, const QSize& box, const QRect& bounds) {
        return placePopupPanel(anchor, box, m_options.direction, m_options.offset, bounds);
    };
    if (!m_popup->open(content, placer, open)) {
        diag(popup_texts::kNoOverlay);
        if (m_controller)
            m_controller->markHidden();
        return;
    }
    emit opened();
}

void PopupOverlay::hidePanel() {
    if (!m_popup || !m_popup->isOpen())
        return;
    m_popup->close(); // its closed() clears the controller's flag
}

void PopupOverlay::mousePressEvent(QMouseEvent* event) {
    // Presses the child did not take itself.
    if (!m_options.hoverMode && event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PopupOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(m_pressed, false) && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        event->accept();
        if (m_controller)
            m_controller->toggleOverlay();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PopupOverlay::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (m_options.hoverMode && m_controller)
        m_controller->showOverlay();
}

void PopupOverlay::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (m_options.hoverMode && m_controller)
        m_controller->hideOverlay();
}

} // namespace orvo
