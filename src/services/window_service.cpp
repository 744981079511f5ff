#include "services/window_service.h"

#include "app/app_context.h"
#include "foundation/clipboard_invite_check.h"
#include "foundation/main_window.h"
#include "foundation/preferences.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvo {

namespace {

const QString kWidthKey = QStringLiteral("window_width");
const QString kHeightKey = QStringLiteral("window_height");

double storedDimension(const Preferences& prefs, const QString& key, double fallback) {
    bool ok = false;
    const double v = prefs.value(key).toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

} // namespace

WindowService::WindowService(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(std::chrono::milliseconds(500));
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowService::saveWindowSize);
}

WindowService::~WindowService() {
    // A resize in the last moments before the window closes is not stored.
    m_saveTimer.stop();
    m_window.reset();
}

WindowService& WindowService::instance() {
    return AppContext::current().get<WindowService>();
}

QSize WindowService::getSavedWindowSize() const {
    const Preferences& prefs = m_context.preferences();
    const double width = qMax<double>(storedDimension(prefs, kWidthKey, kMinWidth), kMinWidth);
    const double height = qMax<double>(storedDimension(prefs, kHeightKey, kMinHeight), kMinHeight);
    return QSize(qRound(qMin(width, 1e6)), qRound(qMin(height, 1e6)));
}

void WindowService::saveWindowSize() {
    if (!m_window)
        return;
    const QSize size = m_window->size();
    Preferences& prefs = m_context.preferences();
    prefs.setValue(kWidthKey, static_cast<double>(size.width()));
    prefs.setValue(kHeightKey, static_cast<double>(size.height()));
}

MainWindow& WindowService::initializeMainWindow(bool startHidden) {
    if (!m_window) {
        m_window = std::make_unique<MainWindow>();
        connect(m_window.get(), &MainWindow::resized, this, &WindowService::onWindowResized);
        connect(m_window.get(), &MainWindow::activated, this, &WindowService::notifyFocusListeners);
        m_clipboardListener = addFocusListener([this] { onWindowFocus(); });
    }
    const QSize size = getSavedWindowSize();
    m_window->setMinimumSize(kMinWidth, kMinHeight);
    m_window->resize(size);
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), size);
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    if (!startHidden)
        m_window->show();
    return *m_window;
}

void WindowService::onWindowResized() {
    if (!m_window)
        return;
    // The window's own preparation (and showing it) resizes it too; only a real change is stored.
    const Preferences& prefs = m_context.preferences();
    const QSize now = m_window->size();
    if (storedDimension(prefs, kWidthKey, -1) == now.width() &&
        storedDimension(prefs, kHeightKey, -1) == now.height()) {
        m_saveTimer.stop();
        return;
    }
    m_saveTimer.start(); // restarts: a continuous resize is stored once, after the last change
}

int WindowService::addFocusListener(FocusCallback callback) {
    const int id = m_nextFocusId++;
    m_focusCallbacks.emplace(id, std::move(callback));
    return id;
}

void WindowService::removeFocusListener(int id) {
    m_focusCallbacks.erase(id);
}

void WindowService::notifyFocusListeners() {
    // A copy: a callback may add or remove listeners.
    const auto callbacks = m_focusCallbacks;
    for (const auto& [id, callback] : callbacks)
        callback();
}

void WindowService::onWindowFocus() {
    if (!m_window || !m_window->isVisible())
        return;
    if (auto* check = m_context.find<ClipboardInviteCheck>())
        check->checkClipboardForInvite();
}

} // namespace orvo
