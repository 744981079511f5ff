#include "widgets/drag_list/drag_list_drop_target.h"

#include "widgets/drag_list/drag_and_drop_lists.h"

#include <QDragEnterEvent>

namespace orvo {

DragListDropTarget::DragListDropTarget(DragAndDropLists* lists, int section, QWidget* parent)
    : QWidget(parent), m_lists(lists), m_section(section) {
    setAcceptDrops(true);
}

void DragListDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (!accepts(event->mimeData())) {
        event->ignore(); // goes on to the widgets around
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, atTop(event->position()), m_lists->readSection(event->mimeData()).has_value());
}

void DragListDropTarget::dragMoveEvent(QDragMoveEvent* event) {
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, atTop(event->position()), m_lists->readSection(event->mimeData()).has_value());
    m_lists->dragMovedAt(mapToGlobal(event->position().toPoint()));
}

void DragListDropTarget::dragLeaveEvent(QDragLeaveEvent*) {
    m_lists->hideIndicator();
}

void DragListDropTarget::dropEvent(QDropEvent* event) {
    m_lists->hideIndicator();
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropped(event->mimeData(), atTop(event->position()));
}

} // namespace orvo
