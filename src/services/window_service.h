#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace orvo {

class AppContext;
class MainWindow;

// The main window's preparation and its remembered size, and the callbacks that run when the
// user returns to the window. The title bar, tray, update gate and exit flow use mainWindow()'s
// own minimise, maximise, restore, show, hide and close.
class WindowService : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 1280;
    static constexpr int kMinHeight = 720;

    explicit WindowService(AppContext& context, QObject* parent = nullptr);
    ~WindowService() override;
    static WindowService& instance();

    // Creates the window once, gives it its minimum and remembered size, centres it on the
    // screen and shows it unless `startHidden`. Returns at once; painting happens on the loop.
    MainWindow& initializeMainWindow(bool startHidden);
    MainWindow* mainWindow() const { return m_window.get(); }

    // "window_width" / "window_height", or 1280 × 720, each raised to its minimum; no upper bound.
    QSize getSavedWindowSize() const;
    // Stores the window's current size (real numbers, as they are).
    void saveWindowSize();

    // Callbacks run, in registration order, each time the window gains the focus.
    using FocusCallback = std::function<void()>;
    int addFocusListener(FocusCallback callback);
    void removeFocusListener(int id);
    void notifyFocusListeners();

    // A resize is stored this long after the last change (tests shorten it).
    void setSaveDelay(std::chrono::milliseconds delay) { m_saveTimer.setInterval(delay); }

private:
    void onWindowResized();
    void onWindowFocus();

    AppContext& m_context;
    std::unique_ptr<MainWindow> m_window;
    QTimer m_saveTimer;
    std::map<int, FocusCallback> m_focusCallbacks; // ids grow, so the map keeps registration order
    int m_nextFocusId = 1;
    int m_clipboardListener = 0;
};

} // namespace orvo
