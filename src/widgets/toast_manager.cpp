#include "widgets/toast_manager.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/toast_presenter.h"
#include "widgets/toast/overlay_toast_presenter.h"

namespace orvo {

namespace {
void present(ToastKind kind, const QString& text) {
    if (AppContext::hasCurrent())
        AppContext::current().toasts().show(kind, clipMessage(text));
}
} // namespace

void ToastManager::init(OverlayHost& host, ToastTimings timings) {
    OverlayToastPresenter::installIn(AppContext::current(), host, timings);
}

void ToastManager::showSuccess(const QString& text) {
    present(ToastKind::Success, text);
}
void ToastManager::showError(const QString& text) {
    present(ToastKind::Error, text);
}
void ToastManager::showWarning(const QString& text) {
    present(ToastKind::Warning, text);
}
void ToastManager::showInfo(const QString& text) {
    present(ToastKind::Info, text);
}

} // namespace orvo
