#include "app/app_context.h"
#include "app/startup.h"
#include "foundation/async.h"
#include "foundation/delete_later.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <chrono>

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("欧沃开黑"));
    QApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));
    orvo::AppTheme::loadBundledFonts(QApplication::applicationDirPath() + QStringLiteral("/fonts"));

    int code = 0;
    {
        orvo::AppContext context(orvo::AppConfig::fromEnvironment());
        orvo::Startup::provideServices(context);
        orvo::Startup startup(context, QApplication::arguments(), processStart);
        orvo::fireAndForget(startup.run(), QStringLiteral("启动失败"));
        code = QApplication::exec();
    }
    orvo::flushDeferredDeletes();
    return code;
}
