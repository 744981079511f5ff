#pragma once

#include "pages/updating_app_environment.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace orvo {

class AppContext;
class MainWindow;
class UpdatingApp;

// The self-update gate of start-up, right after the window is prepared: shows the checking screen,
// asks the backend whether this version must be replaced, and either lets start-up go on or puts
// the update screen in place of everything else. In that case nothing more of the client starts
// in this process: no tray icon, no push connection, no loopback server, no main screens.
class StartupUpdateGate {
public:
    // Makes `screen` the whole content of the main window, which takes it over.
    using ShowScreen = std::function<void(QWidget* screen)>;

    StartupUpdateGate(AppContext& context, ShowScreen showScreen, UpdatingAppEnvironment environment);
    // The gate of the main window: its screens become the window's content, closing ends the
    // client, and the rest comes from the context (see UpdatingAppEnvironment::production).
    static std::unique_ptr<StartupUpdateGate> forMainWindow(AppContext& context, MainWindow& window);

    // True when start-up may go on: no update is due, or the check failed (one diagnostic line,
    // "检查更新失败: " and the error). The checking screen then stays until the main screen
    // replaces it. False when the update screen has taken over.
    QCoro::Task<bool> run();

    // The screen the gate showed last; null once the window replaced it.
    UpdatingApp* screen() const;

private:
    AppContext& m_context;
    ShowScreen m_showScreen;
    UpdatingAppEnvironment m_environment;
    QPointer<QWidget> m_screen;
};

} // namespace orvo
