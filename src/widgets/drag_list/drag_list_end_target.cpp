#include "widgets/drag_list/drag_list_end_target.h"

#include "widgets/drag_list/drag_and_drop_lists.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace orvo {

DragListEndTarget::DragListEndTarget(DragAndDropLists* lists, int section, int height, QWidget* parent)
    : QWidget(parent), m_lists(lists), m_section(section) {
    setAcceptDrops(true);
    setFixedHeight(height);
}

void DragListEndTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_lists->readItem(event->mimeData()) || !m_lists->sectionTakesEntries(m_section)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, true);
}

void DragListEndTarget::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_lists->readItem(event->mimeData()) || !m_lists->sectionTakesEntries(m_section)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, true);
    m_lists->dragMovedAt(mapToGlobal(event->position().toPoint()));
}

void DragListEndTarget::dragLeaveEvent(QDragLeaveEvent*) {
    m_lists->hideIndicator();
}

void DragListEndTarget::dropEvent(QDropEvent* event) {
    const auto from = m_lists->readItem(event->mimeData());
    m_lists->hideIndicator();
    if (!from || !m_lists->sectionTakesEntries(m_section) || m_section < 0 ||
        m_section >= int(m_lists->sections().size())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->dropItem(from->first, from->second, m_section,
                      int(m_lists->sections()[m_section]->items().size()));
}

} // namespace orvo
