#include "widgets/drag_list/drag_list_section_frame.h"

#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/drag_list/drag_list_entry.h"
#include "widgets/drag_list/drag_start_watcher.h"

#include <QVBoxLayout>

namespace orvo {

DragListSectionFrame::DragListSectionFrame(DragAndDropLists* lists, int section, bool draggable,
                                           QWidget* parent)
    : DragListDropTarget(lists, section, parent), m_draggable(draggable) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void DragListSectionFrame::setContent(QWidget* content) {
    delete m_content;
    m_content = content;
    if (!content)
        return;
    layout()->addWidget(content);
    if (m_draggable)
        new DragStartWatcher(
            this, [](QWidget* w) { return qobject_cast<DragListEntry*>(w) != nullptr; },
            [this](const QPoint& press) {
                lists()->runDrag(lists()->sectionMime(sectionIndex()), lists()->dragPixmap(this, true),
                                 press);
            });
}

bool DragListSectionFrame::accepts(const QMimeData* mime) const {
    return lists()->readSection(mime).has_value(); // entries land only on entries and end targets
}

void DragListSectionFrame::dropped(const QMimeData* mime, bool atTop) {
    if (const auto from = lists()->readSection(mime))
        lists()->dropSection(*from, atTop ? sectionIndex() : sectionIndex() + 1);
}

} // namespace orvo
