#include "widgets/drag_list/drag_list_end_target.h"

#include "widgets/drag_list/drag_and_drop_lists.h"

namespace orvo {

DragListEndTarget::DragListEndTarget(DragAndDropLists* lists, int section, int height, QWidget* parent)
    : DragListDropTarget(lists, section, parent) {
    setFixedHeight(height);
}

bool DragListEndTarget::accepts(const QMimeData* mime) const {
    return lists()->readItem(mime) && lists()->sectionTakesEntries(sectionIndex()) && sectionIndex() >= 0 &&
           sectionIndex() < int(lists()->sections().size());
}

void DragListEndTarget::dropped(const QMimeData* mime, bool) {
    if (const auto from = lists()->readItem(mime))
        lists()->dropItem(from->first, from->second, sectionIndex(),
                          int(lists()->sections()[sectionIndex()]->items().size()));
}

} // namespace orvo
