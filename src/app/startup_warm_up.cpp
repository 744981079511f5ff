#include "app/startup_warm_up.h"

#include "theme/app_theme.h"

#include <QFontMetrics>
#include <QSqlDatabase>
#include <QSslSocket>
#include <QThreadPool>

namespace orvo {

void warmUpInBackground() {
    // All three are process-wide and guarded by Qt for use from any thread: measuring a Chinese
    // text in the client's font fills the font database and finds the fallback fonts of the
    // script; a connection made and dropped at once loads the database driver and its library.
    QThreadPool::globalInstance()->start([] {
        QFontMetrics(AppTheme::baseFont()).horizontalAdvance(QStringLiteral("欧沃开黑正在检查更新好友"));
        QSslSocket::supportsSsl();
        const QString connection = QStringLiteral("orvo-warm-up");
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QSqlDatabase::removeDatabase(connection);
    });
}

} // namespace orvo
