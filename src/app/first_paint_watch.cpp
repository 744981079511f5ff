#include "app/first_paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace orvo {

namespace {

const QEvent::Type kPassEnded = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

FirstPaintWatch::FirstPaintWatch(QWidget& root, std::function<void()> painted)
    : QObject(&root), m_root(&root), m_painted(std::move(painted)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !m_painted || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == m_root || m_root->isAncestorOf(widget)) {
        QCoreApplication::instance()->removeEventFilter(this);
        // Posted events wait while the pass paints and flushes; one of high priority is the
        // first handled after it, before replies and timers that came in meanwhile.
        QCoreApplication::postEvent(this, new QEvent(kPassEnded), Qt::HighEventPriority);
    }
    return false;
}

void FirstPaintWatch::customEvent(QEvent* event) {
    if (event->type() != kPassEnded)
        return;
    if (auto painted = std::exchange(m_painted, {}))
        painted();
}

} // namespace orvo
