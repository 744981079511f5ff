#pragma once

#include <QWidget>

namespace orvo {

class DragAndDropLists;

// The list's wrapper around one entry: a press and a move beyond the drag distance anywhere on it
// drag it (clicks stay the content's); an entry dragged over it lands before or after it, by the
// half the pointer is in.
class DragListEntry : public QWidget {
    Q_OBJECT
public:
    DragListEntry(DragAndDropLists* lists, int section, int item, bool canDrag, QWidget* content,
                  QWidget* parent = nullptr);

    int sectionIndex() const { return m_section; }
    int itemIndex() const { return m_item; }
    bool canDrag() const { return m_canDrag; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startDrag(const QPoint& pressPos);
    bool atTop(const QPointF& pos) const { return pos.y() < height() / 2.0; }

    DragAndDropLists* m_lists;
    int m_section;
    int m_item;
    bool m_canDrag;
};

} // namespace orvo
