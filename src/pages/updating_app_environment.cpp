#include "pages/updating_app_environment.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "os/installer_verifier.h"
#include "os/os_factory.h"
#include "services/api_service.h"
#include "services/update_check_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace orvo {

UpdatingAppEnvironment UpdatingAppEnvironment::production(AppContext& context, QWidget* window) {
    UpdatingAppEnvironment env;
    env.apiUrl = context.config().apiUrl;
    env.tempRoot = context.config().dataDir.isEmpty() ? QDir::tempPath() : context.config().dataDir;
    env.verifier = os::createInstallerVerifier(context.config().publisher);
    env.startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    QPointer<QWidget> target(window);
    env.closeWindow = [target] {
        if (target)
            target->close();
    };
    env.ownExecutable = QCoreApplication::applicationFilePath();
    if (auto* api = context.find<ApiService>())
        env.requestSession = [api] { return api->requestSession(); };
    if (auto* check = context.find<UpdateCheckService>()) {
        env.stallTimeout = check->stallTimeout();
        try {
            env.currentVersion = check->currentVersion();
        } catch (const std::exception&) {
            // Shown as "--".
        }
    } else {
        env.currentVersion = QCoreApplication::applicationVersion();
    }
    env.clock = &context.clock();
    return env;
}

} // namespace orvo
