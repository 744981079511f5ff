#pragma once

#include "widgets/drag_list/drag_list_drop_target.h"

namespace orvo {

// The drop target at the end of a section: an entry dropped on it goes last.
class DragListEndTarget : public DragListDropTarget {
    Q_OBJECT
public:
    DragListEndTarget(DragAndDropLists* lists, int section, int height, QWidget* parent = nullptr);

protected:
    bool accepts(const QMimeData* mime) const override;
    bool atTop(const QPointF&) const override { return true; }
    void dropped(const QMimeData* mime, bool atTop) override;
};

} // namespace orvo
