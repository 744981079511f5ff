#include "services/app_exit_service.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/guard.h"
#include "foundation/online_play_control.h"
#include "services/app_exit_service_texts.h"
#include "services/tray_service.h"
#include "services/user_process_service.h"
#include "widgets/exit_confirm_dialog.h"
#include "widgets/exit_loading_overlay.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace orvo {

namespace {

namespace texts = app_exit_texts;

OverlayHost* overlayFor(QWidget* context) {
    OverlayHost* host = context ? OverlayHost::of(context) : nullptr;
    return host ? host : OverlayHost::current();
}

ModalOptions loadingOptions() {
    ModalOptions options;
    options.barrierDismissible = false;
    options.barrierColor = QColor(0, 0, 0, 0x80); // black at 50 %
    return options;
}

} // namespace

AppExitService::AppExitService(AppContext& context, TrayService& tray, ExitPreferenceService& preferences,
                               QObject* parent)
    : QObject(parent), m_context(context), m_tray(tray), m_preferences(preferences),
      m_question(showExitConfirmDialog) {
    // The session is ending (log-off, shut-down): the window may close without asking.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { m_letClose = true; });
}

AppExitService::~AppExitService() {
    if (m_window)
        m_window->removeEventFilter(this);
    // The tray outlives this service (it is registered first): its "退出" must not reach us.
    if (m_trayHandlerSet)
        m_tray.setExitHandler({});
}

AppExitService& AppExitService::instance() {
    return AppContext::current().get<AppExitService>();
}

void AppExitService::attachWindow(QWidget* window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    QPointer<QWidget> target(window);
    m_closeWindow = [this, target] {
        m_letClose = true;
        if (target)
            target->close();
        QCoreApplication::quit();
    };
    m_trayHandlerSet = true;
    m_tray.setExitHandler([this] {
        fireAndForget(handleExitAction(m_window, ExitAction::Close), texts::kExitFailed.chopped(2));
    });
}

bool AppExitService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close && !m_letClose) {
        // Alt+F4 and the system menu ask the same question as the close button.
        event->ignore();
        fireAndForget(requestClose(m_window), texts::kCloseFlowFailed);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QCoro::Task<> AppExitService::requestClose(QWidget* context) {
    if (m_asking || m_exiting)
        co_return;
    QPointer<AppExitService> self(this);
    QPointer<QWidget> guard(context);
    // The icon must exist before the window may be hidden (nothing happens when it does).
    m_tray.initSystemTray();

    std::optional<ExitAction> action;
    if (m_preferences.shouldShowExitDialog()) {
        // Lowered when this branch ends, however it ends: a failed question never leaves the close
        // button dead.
        const FlagScope<AppExitService> asking(this, &AppExitService::m_asking);
        const ExitChoice choice = co_await m_question(context);
        if (!self)
            co_return;
        if (choice.action && choice.remember)
            m_preferences.saveExitPreference(*choice.action);
        action = choice.action;
    } else {
        action = m_preferences.getExitPreference().action;
    }
    if (action)
        co_await handleExitAction(guard, *action);
}

QCoro::Task<> AppExitService::handleExitAction(QWidget* context, ExitAction action) {
    if (m_exiting)
        co_return; // a second press during the shutdown
    m_exiting = true;
    QPointer<AppExitService> self(this);
    QString failure;
    try {
        if (action == ExitAction::Close)
            co_await shutDown(context);
        else
            m_tray.hideToTray(); // minimises instead where there is no tray to come back through
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!failure.isNull()) {
        diag(texts::kExitFailed + failure);
        // Still running: the loading layer goes, so the window can be used and closed again.
        if (m_loading)
            m_loading->closeWith(QVariant());
        m_letClose = false;
    }
    m_exiting = false;
}

QCoro::Task<> AppExitService::shutDown(QWidget* context) {
    QPointer<AppExitService> self(this);
    if (OverlayHost* host = overlayFor(context)) {
        const ModalOptions options = loadingOptions();
        m_loading = host->openModal(new ExitLoadingOverlay(), options);
    }
    if (auto* onlinePlay = m_context.find<OnlinePlayControl>())
        co_await onlinePlay->dispose();
    if (!self)
        co_return;
    if (auto* monitor = m_context.find<UserProcessService>())
        monitor->stopMonitoring();
    if (!m_closeWindow)
        throw std::runtime_error("no main window to close");
    m_closeWindow();
}

} // namespace orvo
