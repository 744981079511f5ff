#pragma once

#include "widgets/drag_list/drag_list_drop_target.h"

#include <QPointer>

namespace orvo {

// The list's wrapper around one section's widget. A press and a move anywhere on the section
// outside its entries drags the whole section (when it allows it); a dragged section lands
// before or after this one, by the half the pointer is in. Entries dragged over the parts that
// take no entries are refused.
class DragListSectionFrame : public DragListDropTarget {
    Q_OBJECT
public:
    DragListSectionFrame(DragAndDropLists* lists, int section, bool draggable, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

protected:
    bool accepts(const QMimeData* mime) const override;
    void dropped(const QMimeData* mime, bool atTop) override;

private:
    bool m_draggable;
    QPointer<QWidget> m_content;
};

} // namespace orvo
