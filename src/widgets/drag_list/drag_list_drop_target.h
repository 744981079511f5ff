#pragma once

#include <QWidget>

class QMimeData;

namespace orvo {

class DragAndDropLists;

// The list's drop targets (entries, end targets, section frames): they take the drags their
// `accepts` names, show the insertion line at their top or bottom edge while one moves over
// them, scroll the list near its edges, and hand a drop to `dropped`. Anything else is refused.
class DragListDropTarget : public QWidget {
    Q_OBJECT
public:
    DragListDropTarget(DragAndDropLists* lists, int section, QWidget* parent = nullptr);

    int sectionIndex() const { return m_section; }

protected:
    virtual bool accepts(const QMimeData* mime) const = 0;
    // Where the line goes for a pointer at `pos`; a drop there lands before (true) or after.
    virtual bool atTop(const QPointF& pos) const { return pos.y() < height() / 2.0; }
    virtual void dropped(const QMimeData* mime, bool atTop) = 0;

    DragAndDropLists* lists() const { return m_lists; }

    void dragEnterEvent(QDragEnterEvent* event) final;
    void dragMoveEvent(QDragMoveEvent* event) final;
    void dragLeaveEvent(QDragLeaveEvent* event) final;
    void dropEvent(QDropEvent* event) final;

private:
    DragAndDropLists* m_lists;
    int m_section;
};

} // namespace orvo
