// orvo-route-viewer LOCATION: starts the client as `orvo` does and, once its first screen has
// settled, goes to LOCATION (e.g. "/invite/OVDEMO").
#include "app/app_context.h"
#include "app/startup.h"
#include "foundation/async.h"
#include "foundation/delete_later.h"
#include "foundation/navigator.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("欧沃开黑"));
    QApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvo-route-viewer LOCATION\n");
        return 2;
    }
    const QString location = QString::fromLocal8Bit(argv[1]);
    orvo::AppTheme::loadBundledFonts(QApplication::applicationDirPath() + QStringLiteral("/fonts"));

    int code = 0;
    {
        orvo::AppContext context(orvo::AppConfig::fromEnvironment());
        orvo::Startup::provideServices(context);
        orvo::Startup startup(context, {QApplication::arguments().first()}, processStart);
        orvo::fireAndForget(startup.run(), QStringLiteral("启动失败"));
        // The start-up's own navigation (sign-in, home) comes first; the location follows it.
        QTimer poll;
        poll.setInterval(200);
        int settled = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* navigator = context.find<orvo::Navigator>();
            if (!navigator || !navigator->hasScreen() || navigator->currentLocation().isEmpty())
                return;
            if (++settled < 8)
                return;
            poll.stop();
            navigator->go(location);
        });
        poll.start();
        code = QApplication::exec();
    }
    orvo::flushDeferredDeletes();
    return code;
}
