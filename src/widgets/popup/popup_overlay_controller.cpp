#include "widgets/popup/popup_overlay_controller.h"

namespace orvo {

PopupOverlayController::PopupOverlayController(QObject* parent) : QObject(parent) {}

void PopupOverlayController::showOverlay() {
    if (m_showing || !isBound() || !m_show)
        return;
    setShowing(true);
    m_show();
}

void PopupOverlayController::hideOverlay() {
    if (!m_showing || !isBound() || !m_hide)
        return;
    setShowing(false);
    m_hide();
}

void PopupOverlayController::toggleOverlay() {
    if (m_showing)
        hideOverlay();
    else
        showOverlay();
}

void PopupOverlayController::setCallbacks(QObject* owner, std::function<void()> show,
                                          std::function<void()> hide) {
    m_owner = owner;
    m_show = std::move(show);
    m_hide = std::move(hide);
}

void PopupOverlayController::clearCallbacks(const QObject* owner) {
    if (m_owner != owner)
        return;
    m_owner = nullptr;
    m_show = nullptr;
    m_hide = nullptr;
    setShowing(false);
}

void PopupOverlayController::markHidden() {
    setShowing(false);
}

void PopupOverlayController::setShowing(bool showing) {
    if (m_showing == showing)
        return;
    m_showing = showing;
    emit showingChanged(showing);
}

} // namespace orvo
