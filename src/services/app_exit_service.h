#pragma once

#include "services/exit_preference_service.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace orvo {

class AppContext;
class ModalLayer;
class TrayService;

// Carries out what closing the main window means: ending the client (after leaving online play
// and stopping the activity report) or hiding it to the tray. The close button, the window's own
// close requests (Alt+F4, the system menu) and the tray's "退出" all come here; one shutdown runs
// at a time.
class AppExitService : public QObject {
    Q_OBJECT
public:
    // `tray` must outlive the service (register the tray first).
    AppExitService(AppContext& context, TrayService& tray, ExitPreferenceService& preferences,
                   QObject* parent = nullptr);
    ~AppExitService() override;
    static AppExitService& instance();

    // Takes over `window`'s close requests, gives the tray's "退出" the `Close` action, and closes
    // `window` (which ends the client) when that action runs.
    void attachWindow(QWidget* window);
    // How the `Close` action ends the client; `attachWindow` sets it. Tests count it instead.
    void setCloseWindow(std::function<void()> close) { m_closeWindow = std::move(close); }
    // How the exit question is asked; default: the exit dialog. Tests script it.
    using ExitQuestion = std::function<QCoro::Task<ExitChoice>(QWidget* context)>;
    void setExitQuestion(ExitQuestion question) { m_question = std::move(question); }

    // The close button's flow: the tray icon first (so the window can be hidden), then the exit
    // question unless a choice is remembered, then that action. Nothing happens without one. A
    // request while the question is open does nothing.
    QCoro::Task<> requestClose(QWidget* context);
    // Carries out `action`. A request during a shutdown does nothing. When ending the client
    // fails, the loading layer is removed again and the window stays usable.
    QCoro::Task<> handleExitAction(QWidget* context, ExitAction action);

    bool isExiting() const { return m_exiting; }
    bool isAsking() const { return m_asking; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> shutDown(QWidget* context);

    AppContext& m_context;
    TrayService& m_tray;
    ExitPreferenceService& m_preferences;
    std::function<void()> m_closeWindow;
    ExitQuestion m_question;
    QPointer<QWidget> m_window;
    QPointer<ModalLayer> m_loading;
    bool m_exiting = false;
    bool m_asking = false;
    bool m_trayHandlerSet = false;
    bool m_letClose = false; // the window's close event passes: the client is ending
};

} // namespace orvo
