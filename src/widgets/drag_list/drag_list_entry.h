#pragma once

#include "widgets/drag_list/drag_list_drop_target.h"

namespace orvo {

// The list's wrapper around one entry: a press and a move beyond the drag distance anywhere on it
// drag it (clicks stay the content's); an entry dragged over it lands before or after it, by the
// half the pointer is in, while its section takes entries.
class DragListEntry : public DragListDropTarget {
    Q_OBJECT
public:
    DragListEntry(DragAndDropLists* lists, int section, int item, bool canDrag, QWidget* content,
                  QWidget* parent = nullptr);

    int itemIndex() const { return m_item; }
    bool canDrag() const { return m_canDrag; }

protected:
    bool accepts(const QMimeData* mime) const override;
    void dropped(const QMimeData* mime, bool atTop) override;

private:
    void startDrag(const QPoint& pressPos);

    int m_item;
    bool m_canDrag;
};

} // namespace orvo
