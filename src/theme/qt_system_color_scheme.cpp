#include "theme/qt_system_color_scheme.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>

namespace orvo {

QtSystemColorScheme::QtSystemColorScheme(QObject* parent) : SystemColorScheme(parent) {
    m_dark = probe();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &QtSystemColorScheme::refresh);
#else
    if (qApp)
        qApp->installEventFilter(this);
#endif
}

bool QtSystemColorScheme::eventFilter(QObject* watched, QEvent* event) {
    // One theme change reaches every window; read the platform once for all of them.
    if (event->type() == QEvent::ThemeChange && !m_refreshQueued) {
        m_refreshQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_refreshQueued = false;
            refresh();
        });
    }
    return SystemColorScheme::eventFilter(watched, event);
}

void QtSystemColorScheme::refresh() {
    const bool dark = probe();
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed();
}

bool QtSystemColorScheme::probe() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    if (!qApp)
        return false;
    const QPalette current = QGuiApplication::palette();
    if (current.resolveMask() == 0)
        return current.color(QPalette::Window).lightness() < 128;
    // An application palette without resolved roles is the platform's palette; the own one
    // goes back at once, before anything repaints.
    QPalette platformOnly = current;
    platformOnly.setResolveMask(0);
    QApplication::setPalette(platformOnly);
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    QApplication::setPalette(current);
    return dark;
}

} // namespace orvo
