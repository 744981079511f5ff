#include "services/tray_service.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "os/os_factory.h"
#include "os/tray_hover.h"
#include "services/tray_service_texts.h"
#include "services/window_host_channel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cmath>

// Resources of a static library are registered by hand; outside any namespace, as Qt requires.
static void registerTrayResources() {
    Q_INIT_RESOURCE(tray);
}

namespace orvo {

namespace {

const QString kClick = QStringLiteral("click");
const QString kDoubleClick = QStringLiteral("double-click");
const QString kRightClick = QStringLiteral("right-click");
const QString kMouseEnter = QStringLiteral("mouse-enter");
const QString kMouseLeave = QStringLiteral("mouse-leave");

QString failure(const QString& prefix, const std::exception& e) {
    return prefix + QStringLiteral(": ") + QString::fromUtf8(e.what());
}

QIcon renderSvgIcon(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The icon in `path`, or a null icon when the file is missing or not a picture.
QIcon loadIcon(const QString& path) {
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return renderSvgIcon(path);
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    QIcon icon(path);
    return icon.availableSizes().isEmpty() ? QIcon() : icon;
}

QIcon blankIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

// The probe compares with the system's cursor position, which is in device pixels.
os::ScreenRect toDevicePixels(const QRect& logical) {
    const QScreen* screen = QGuiApplication::screenAt(logical.center());
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return os::ScreenRect{int(std::lround(logical.x() * ratio)), int(std::lround(logical.y() * ratio)),
                          int(std::lround(logical.width() * ratio)),
                          int(std::lround(logical.height() * ratio))};
}

} // namespace

TrayService::WindowHooks TrayService::WindowHooks::forWidget(QWidget* window) {
    QPointer<QWidget> w(window);
    WindowHooks hooks;
    hooks.show = [w] {
        if (!w)
            return;
        if (w->isMinimized())
            w->showNormal();
        else
            w->show();
    };
    hooks.hide = [w] {
        if (w)
            w->hide();
    };
    hooks.minimize = [w] {
        if (w)
            w->showMinimized();
    };
    hooks.isVisible = [w] { return w && w->isVisible(); };
    hooks.close = [w] {
        if (w)
            w->close();
    };
    return hooks;
}

TrayService::TrayService(AppContext& context, WindowHostChannel& host)
    : TrayService(context, host, Options()) {}

TrayService::TrayService(AppContext& context, WindowHostChannel& host, Options options)
    : m_context(context), m_host(host), m_options(std::move(options)) {
    registerTrayResources();
    if (!m_options.trayAvailable)
        m_options.trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    if (m_options.iconFiles.isEmpty())
        m_options.iconFiles = defaultIconFiles();
    if (!m_options.hover)
        m_options.hover = os::createTrayHoverProbe();
    m_blankIcon = blankIcon();
    m_blinkTimer.setInterval(m_options.blinkInterval);
    connect(&m_blinkTimer, &QTimer::timeout, this, &TrayService::toggleBlink);
    m_hoverTimer.setInterval(m_options.hoverPollInterval);
    connect(&m_hoverTimer, &QTimer::timeout, this, &TrayService::pollHover);
}

TrayService::~TrayService() = default;

TrayService& TrayService::instance() {
    return AppContext::current().get<TrayService>();
}

QStringList TrayService::defaultIconFiles() {
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + QStringLiteral("/assets/images/app/app_icon.ico"), dir + QStringLiteral("/app_icon.ico"),
            QStringLiteral(":/tray/app_icon.svg")};
}

void TrayService::setWindowHooks(WindowHooks hooks) {
    m_window = std::move(hooks);
}

void TrayService::setExitHandler(std::function<void()> handler) {
    m_exitHandler = std::move(handler);
}

QString TrayService::title() const {
    return tray_texts::kTitle;
}

bool TrayService::initSystemTray() {
    if (m_initialized)
        return true;
    try {
        if (!m_options.trayAvailable()) {
            if (!m_unavailableReported)
                diag(tray_texts::kTrayUnavailable);
            m_unavailableReported = true;
            return false;
        }
        if (!tryCreateIcon())
            return false; // no menu and no events; the next call tries every file again
        createMenu();
        registerTrayEvents();
        m_icon->show();
        m_initialized = true;
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kInitFailed, e));
    }
    return m_initialized;
}

bool TrayService::tryCreateIcon() {
    for (const QString& file : m_options.iconFiles) {
        const QIcon icon = loadIcon(file);
        if (icon.isNull())
            continue;
        m_normalIcon = icon;
        m_icon = std::make_unique<QSystemTrayIcon>(icon);
        m_icon->setToolTip(tray_texts::kTooltip);
        m_iconShown = true;
        return true;
    }
    return false;
}

void TrayService::createMenu() {
    try {
        m_menu = std::make_unique<QMenu>();
        m_menu->setTitle(tray_texts::kTitle);
        QAction* show = m_menu->addAction(tray_texts::kShowMainWindow);
        connect(show, &QAction::triggered, this, [this] { showMainWindow(); });
        m_menu->addSeparator();
        QAction* exit = m_menu->addAction(tray_texts::kExit);
        connect(exit, &QAction::triggered, this, [this] { exitApp(); });
        m_icon->setContextMenu(m_menu.get());
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kMenuFailed, e));
    }
}

void TrayService::registerTrayEvents() {
    try {
        // The context menu pops up by itself on a right click: the facility owns that gesture.
        connect(m_icon.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        handleTrayEvent(kClick);
                    else if (reason == QSystemTrayIcon::DoubleClick)
                        handleTrayEvent(kDoubleClick);
                });
        if (m_options.hover->supported())
            m_hoverTimer.start();
        diag(tray_texts::kTrayEventsRegistered);
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kEventsFailed, e));
    }
}

void TrayService::handleTrayEvent(const QVariant& event) {
    QString name;
    std::optional<QRect> rect;
    if (event.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = event.toMap();
        name = map.value(QStringLiteral("event")).toString();
        rect = WindowHostChannel::rectFromArguments(map);
    } else {
        name = event.toString();
    }
    if (name == kClick || name == kDoubleClick) {
        showMainWindow();
    } else if (name == kRightClick) {
        if (m_menu)
            m_menu->popup(QCursor::pos());
    } else if (name == kMouseEnter) {
        fireAndForget(m_host.showTrayPreview(rect), tray_texts::kPreviewFailed);
    } else if (name == kMouseLeave) {
        fireAndForget(m_host.onTrayMouseLeave(), tray_texts::kMouseLeaveFailed);
    }
}

void TrayService::showMainWindow() {
    try {
        if (m_window.show)
            m_window.show();
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kShowWindowFailed, e));
        return;
    }
    fireAndForget(m_host.setWindowToForeground(), tray_texts::kShowWindowFailed);
}

QCoro::Task<> TrayService::bringMainWindowToFront() {
    if (m_window.show)
        m_window.show();
    co_await m_host.setWindowToForeground();
}

void TrayService::hideToTray() {
    try {
        if (m_initialized) {
            if (m_window.hide)
                m_window.hide();
        } else {
            // A hidden window without a tray icon could not be brought back.
            diag(tray_texts::kHideWithoutTray);
            if (m_window.minimize)
                m_window.minimize();
        }
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kHideWindowFailed, e));
    }
}

bool TrayService::isWindowHidden() const {
    try {
        return m_window.isVisible ? !m_window.isVisible() : false;
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kWindowStateFailed, e));
        return false;
    }
}

void TrayService::exitApp() {
    try {
        const Navigator* navigator = m_context.find<Navigator>();
        if (m_exitHandler && navigator && navigator->hasScreen())
            m_exitHandler();
        else if (m_window.close)
            m_window.close();
        else
            QCoreApplication::quit();
    } catch (const std::exception& e) {
        diag(failure(tray_texts::kExitFailed, e));
    }
}

void TrayService::pollHover() {
    if (!m_icon)
        return;
    const QRect logical = m_icon->geometry();
    const bool inside = m_options.hover->pointerInside(toDevicePixels(logical));
    if (inside == m_hovering)
        return;
    m_hovering = inside;
    QVariantMap event = logical.isEmpty() ? QVariantMap() : WindowHostChannel::rectArguments(logical);
    event.insert(QStringLiteral("event"), inside ? kMouseEnter : kMouseLeave);
    handleTrayEvent(event);
}

bool TrayService::startBlinking() {
    if (!m_initialized || !m_icon)
        return false;
    if (!m_blinkTimer.isActive())
        m_blinkTimer.start();
    return true;
}

void TrayService::stopBlinking() {
    m_blinkTimer.stop();
    if (!m_iconShown && m_icon)
        m_icon->setIcon(m_normalIcon);
    m_iconShown = true;
}

bool TrayService::isBlinking() const {
    return m_blinkTimer.isActive();
}

void TrayService::toggleBlink() {
    if (!m_icon)
        return;
    m_iconShown = !m_iconShown;
    m_icon->setIcon(m_iconShown ? m_normalIcon : m_blankIcon);
}

} // namespace orvo
