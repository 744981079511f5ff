#pragma once

#include "widgets/drag_list/drag_list_item.h"

#include <QList>
#include <QPoint>
#include <functional>

class QWidget;

namespace orvo {

class DragAndDropLists;
class ExpansionStateStore;

// What the list hands a section when it asks for the section's widget.
struct DragListBuildParams {
    DragAndDropLists* lists = nullptr;
    int sectionIndex = 0;
    // The entry wrapper: makes the section's entry `itemIndex` draggable and a drop target.
    std::function<QWidget*(int itemIndex)> wrapItem;
    // The drop target at the end of the section (an entry dropped on it goes last), `height` px high.
    std::function<QWidget*(int height)> endTarget;
    // Where the screen remembers open states.
    ExpansionStateStore* stateStore = nullptr;
};

// A secondary-button press on a section.
struct DragListPointerDown {
    QPoint globalPos; // screen coordinates, as menus take them
    QPoint windowPos; // in the coordinates of the section's window
};

// A section of a DragAndDropLists: builds its own widget on request. The list reads and reorders
// `items()` when entries are dragged, and reads `sectionDraggable()`.
class DragListSection {
public:
    virtual ~DragListSection() = default;
    virtual QList<DragListItem>& items() = 0;
    virtual bool sectionDraggable() const = 0;
    // The section's widget; the list owns it and asks again after every reorder.
    virtual QWidget* generateWidget(const DragListBuildParams& params) = 0;
};

} // namespace orvo
