#include "widgets/drag_list/drag_start_watcher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace orvo {

DragStartWatcher::DragStartWatcher(QWidget* root, std::function<bool(QWidget*)> skip,
                                   std::function<void(const QPoint&)> start)
    : QObject(root), m_root(root), m_skip(std::move(skip)), m_start(std::move(start)) {
    watch(root);
}

void DragStartWatcher::watch(QWidget* widget) {
    if (widget != m_root && m_skip && m_skip(widget))
        return;
    widget->removeEventFilter(this); // at most once
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
}

bool DragStartWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildPolished: {
        // Widgets added later (content made when a section opens) are complete by their polish.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_armed = true;
            m_pressGlobal = mouse->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_armed || !m_enabled || !(mouse->buttons() & Qt::LeftButton) || !m_root)
            break;
        if ((mouse->globalPosition().toPoint() - m_pressGlobal).manhattanLength() <
            QApplication::startDragDistance())
            break;
        m_armed = false;
        m_start(m_root->mapFromGlobal(m_pressGlobal));
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_armed = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvo
