#pragma once

#include "os/tray_hover.h"

#include <QCoro/QCoroTask>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace orvo {

class AppContext;
class WindowHostChannel;

// The client's icon in the notification area: title, tooltip, the two-entry menu, clicks and
// hovering, blinking while tray messages wait; and the window operations of a client that lives
// in the tray (show in front, hide, is it hidden). Where the desktop has no tray, the service
// stays uninitialised, says so once, and every operation still works on the window.
class TrayService : public QObject {
    Q_OBJECT
public:
    // How the service reaches the main window; `forWidget` fills all of them for a QWidget.
    struct WindowHooks {
        std::function<void()> show; // show it, also out of the minimised state
        std::function<void()> hide;
        std::function<void()> minimize;  // the fallback of hiding when there is no tray icon
        std::function<bool()> isVisible; // a minimised window counts as visible
        std::function<void()> close;     // ends the client when no exit flow is installed yet
        static WindowHooks forWidget(QWidget* window);
    };

    struct Options {
        std::function<bool()> trayAvailable;       // default: QSystemTrayIcon::isSystemTrayAvailable
        QStringList iconFiles;                     // default: defaultIconFiles()
        std::unique_ptr<os::TrayHoverProbe> hover; // default: the platform's probe
        std::chrono::milliseconds hoverPollInterval{150};
        std::chrono::milliseconds blinkInterval{500};
    };

    TrayService(AppContext& context, WindowHostChannel& host);
    TrayService(AppContext& context, WindowHostChannel& host, Options options);
    ~TrayService() override;
    static TrayService& instance();

    // Icon files tried in order: an .ico beside the executable (in "assets/images/app/" or
    // directly), then the icon built into the program.
    static QStringList defaultIconFiles();

    void setWindowHooks(WindowHooks hooks);
    // The menu's "退出": runs the exit flow's `close` action. Used only once a screen exists (the
    // navigator has a screen); before that "退出" closes the window directly.
    void setExitHandler(std::function<void()> handler);

    // Creates the icon, its menu and event handling once; true when initialised. Safe to call
    // repeatedly: without a tray, or when no icon file loads, a later call tries again.
    bool initSystemTray();
    bool isInitialized() const { return m_initialized; }

    // Shows the main window and asks the host to bring it to the front (not awaited).
    void showMainWindow();
    // The same, awaited; a failure of the host reaches the caller.
    QCoro::Task<> bringMainWindowToFront();
    // Hides the main window; with no tray icon to bring it back, minimises it instead.
    void hideToTray();
    bool isWindowHidden() const;

    // One event of the tray icon: a name ("click", "double-click", "right-click", "mouse-enter",
    // "mouse-leave") or a map with "event" and the icon's rectangle as "x", "y", "width", "height".
    void handleTrayEvent(const QVariant& event);

    // The icon alternates with an empty one. False when there is no icon to blink.
    bool startBlinking();
    void stopBlinking();
    bool isBlinking() const;
    bool isIconShown() const { return m_iconShown; } // the blink phase

    QString title() const;
    QSystemTrayIcon* trayIcon() const { return m_icon.get(); }
    QMenu* menu() const { return m_menu.get(); }

private:
    bool tryCreateIcon();
    void createMenu();
    void registerTrayEvents();
    void exitApp();
    void pollHover();
    void toggleBlink();

    AppContext& m_context;
    WindowHostChannel& m_host;
    Options m_options;
    WindowHooks m_window;
    std::function<void()> m_exitHandler;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QIcon m_normalIcon;
    QIcon m_blankIcon;
    QTimer m_blinkTimer;
    QTimer m_hoverTimer;
    bool m_initialized = false;
    bool m_unavailableReported = false;
    bool m_hovering = false;
    bool m_iconShown = true;
};

} // namespace orvo
