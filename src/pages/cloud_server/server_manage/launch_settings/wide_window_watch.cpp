#include "pages/cloud_server/server_manage/launch_settings/wide_window_watch.h"

#include <QEvent>
#include <QWidget>

namespace orvo {

WideWindowWatch::WideWindowWatch(QWidget* target, std::function<void(bool)> onChange)
    : QObject(target), m_target(target), m_onChange(std::move(onChange)) {
    target->installEventFilter(this);
}

bool WideWindowWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)) {
        QWidget* window = m_target->window();
        if (window != m_window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            if (window != m_target)
                window->installEventFilter(this);
        }
        check();
    } else if (watched == m_window && event->type() == QEvent::Resize) {
        check();
    }
    return false;
}

void WideWindowWatch::check() {
    const bool wide = m_window && m_window->width() >= kWideFrom;
    if (m_known && wide == m_wide)
        return;
    m_known = true;
    m_wide = wide;
    m_onChange(wide);
}

} // namespace orvo
