// Signs the demo account in against the development backend through the client's own services
// (UserApi over ApiService, then UserService over the system's SecretStore: the keyring on Linux,
// the data-protection API on Windows), so that the next `orvo` started with the same
// ORVO_DATA_DIR (and on Linux the same D-Bus session) restores a signed-in session. Used by the
// benchmarks of the signed-in shell and the smoke test of the Windows build; exits 0 only when the
// token reads back through a fresh store, which has no copy of its own in this process. It also
// prints whether the platform service reads the autostart entry as on (the registry's Run value on
// Windows, the autostart file on Linux), for the smoke test that seeds it.
// With --tutorial-shown the first-run tour is also marked as seen, as after a first run: the next
// start is a returning user's.
//
//   ORVO_API_URL=http://127.0.0.1:N/api ORVO_DATA_DIR=DIR seed_session [--tutorial-shown] [phone] [password]
#include "api/user/user_api.h"
#include "app/app_context.h"
#include "foundation/preferences.h"
#include "os/os_factory.h"
#include "os/registry.h"
#include "os/secret_store.h"
#include "pages/app_tutorial_guide_texts.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/platform/desktop/platform_service_desktop.h"
#include "services/user/user_service.h"

#include <QCoreApplication>
#include <QUrl>
#include <cstdio>

namespace {

using namespace orvo;

QCoro::Task<int> signIn(AppContext& context, QString phone, QString password) {
    try {
        UserApi users(context.get<ApiService>());
        Json answer = co_await users.pwdLogin(phone, password);
        co_await context.get<UserService>().saveUserInfo(std::move(answer));
        // Read back through a fresh store and service, as the next start will: a store that could
        // not protect the token kept it in its own memory only.
        context.provide<SecretStore>(os::createSecretStore(context.preferences()));
        UserService restored(context);
        co_await restored.restore();
        if (!restored.isLoggedIn()) {
            std::fprintf(stderr, "seed_session: the system's secret store did not keep the token; "
                                 "the session would last this run only\n");
            co_return 1;
        }
        std::printf("seed_session: signed in as user %s\n",
                    restored.getUserId().value_or(QString()).toUtf8().constData());
        DesktopPlatformService platform(context);
        std::printf("seed_session: autostart %s\n", platform.isAutoLaunchEnabled() ? "on" : "off");
        co_return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seed_session: sign-in failed: %s\n", e.what());
        co_return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const AppConfig config = AppConfig::fromEnvironment();
    // Only ever against a backend on this machine, and never into the user's own data folder.
    const QString host = QUrl(config.apiUrl).host();
    if (host != u"127.0.0.1" && host != u"::1" && host != u"localhost") {
        std::fprintf(stderr,
                     "seed_session: ORVO_API_URL must point at the development backend on loopback\n");
        return 2;
    }
    if (config.dataDir.isEmpty()) {
        std::fprintf(stderr, "seed_session: ORVO_DATA_DIR must be set\n");
        return 2;
    }
    QStringList args = QCoreApplication::arguments();
    const bool tutorialShown = args.removeAll(QStringLiteral("--tutorial-shown")) > 0;
    const QString phone = args.value(1, QStringLiteral("13800000000"));
    const QString password = args.value(2, QStringLiteral("bench"));

    AppContext context(config);
    if (tutorialShown)
        context.preferences().setValue(tutorial_texts::kShownKey, true);
    context.provide<HttpClient>(std::make_unique<HttpClient>());
    context.provide<SecretStore>(os::createSecretStore(context.preferences()));
    context.provide<Registry>(os::createRegistry());
    context.provide<UserService>(std::make_unique<UserService>(context));
    context.provide<ApiService>(std::make_unique<ApiService>(context));

    int code = 1;
    auto run = [&]() -> QCoro::Task<> {
        code = co_await signIn(context, phone, password);
        QCoreApplication::exit(0);
    };
    auto task = run();
    if (!task.isReady())
        QCoreApplication::exec();
    return code;
}
