#pragma once

#include <QString>

namespace orvo {

// The feedback of every component; usable from services that have no widget at hand.
class ToastManager {
public:
    static void showSuccess(const QString& text);
    static void showError(const QString& text);
    static void showWarning(const QString& text);
    static void showInfo(const QString& text);
};

} // namespace orvo
