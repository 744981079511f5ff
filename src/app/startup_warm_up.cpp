#include "app/startup_warm_up.h"

#include <QFontDatabase>
#include <QSslSocket>
#include <QThreadPool>

namespace orvo {

void warmUpInBackground() {
    // Both are process-wide and guarded by Qt for use from any thread.
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QSslSocket::supportsSsl();
    });
}

} // namespace orvo
