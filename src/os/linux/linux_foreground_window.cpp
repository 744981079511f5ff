#include "os/linux/linux_foreground_window.h"

#include <QWidget>

namespace orvo {

bool LinuxForegroundWindow::bringToFront(std::uintptr_t nativeWindow) {
    QWidget* window = QWidget::find(static_cast<WId>(nativeWindow));
    if (!window)
        return false;
    window = window->window();
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace orvo
