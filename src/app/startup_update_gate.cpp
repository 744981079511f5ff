#include "app/startup_update_gate.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/main_window.h"
#include "pages/updating_app.h"
#include "pages/updating_app_texts.h"
#include "services/update_check_service.h"

#include <memory>

namespace orvo {

StartupUpdateGate::StartupUpdateGate(AppContext& context, ShowScreen showScreen,
                                     UpdatingAppEnvironment environment)
    : m_context(context), m_showScreen(std::move(showScreen)), m_environment(std::move(environment)) {}

std::unique_ptr<StartupUpdateGate> StartupUpdateGate::forMainWindow(AppContext& context, MainWindow& window) {
    QPointer<MainWindow> target(&window);
    ShowScreen show = [target](QWidget* screen) {
        if (target)
            target->setContent(screen);
        else
            delete screen;
    };
    return std::make_unique<StartupUpdateGate>(context, std::move(show),
                                               UpdatingAppEnvironment::production(context, &window));
}

UpdatingApp* StartupUpdateGate::screen() const {
    return qobject_cast<UpdatingApp*>(m_screen.data());
}

QCoro::Task<bool> StartupUpdateGate::run() {
    QString failure;
    try {
        std::unique_ptr<UpdateCheckService> ownCheck;
        UpdateCheckService* check = m_context.find<UpdateCheckService>();
        if (!check) {
            ownCheck = std::make_unique<UpdateCheckService>(m_context);
            check = ownCheck.get();
        }
        // The request goes out first and travels while the checking screen is built and shown.
        QCoro::Task<VersionCheckResult> checking = check->checkUpdate();
        m_screen = new UpdatingApp(UpdateStatus::Checking, std::nullopt, m_environment);
        m_showScreen(m_screen.data());

        const VersionCheckResult result = co_await std::move(checking);
        if (!result.isUpdate)
            co_return true;

        m_screen = new UpdatingApp(UpdateStatus::Updating, result, m_environment);
        m_showScreen(m_screen.data());
        co_return false;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown failure");
    }
    diag(updating_texts::kCheckFailed + failure);
    co_return true;
}

} // namespace orvo
