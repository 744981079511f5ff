#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace orvo {

class DragAndDropLists;

// The list's wrapper around one section's widget. A press and a move anywhere on the section
// outside its entries drags the whole section (when it allows it); a dragged section lands
// before or after this one, by the half the pointer is in. Entries dragged over the parts that
// take no entries are refused.
class DragListSectionFrame : public QWidget {
    Q_OBJECT
public:
    DragListSectionFrame(DragAndDropLists* lists, int section, bool draggable, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    int sectionIndex() const { return m_section; }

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
    bool m_draggable;
    QPointer<QWidget> m_content;
};

} // namespace orvo
