#pragma once

#include "widgets/toast/toast_timings.h"

#include <QString>

namespace orvo {

class OverlayHost;

// The feedback of every component; usable from services that have no widget at hand. Toasts go
// to the ToastPresenter of the current AppContext: diagnostic lines until `init`, then the
// toast layer of the window's overlay host.
class ToastManager {
public:
    // Shows toasts in `host` from now on (registers an OverlayToastPresenter in the current context).
    static void init(OverlayHost& host, ToastTimings timings = {});

    static void showSuccess(const QString& text);
    static void showError(const QString& text);
    static void showWarning(const QString& text);
    static void showInfo(const QString& text);
};

} // namespace orvo
