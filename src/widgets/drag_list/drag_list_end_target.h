#pragma once

#include <QWidget>

namespace orvo {

class DragAndDropLists;

// The drop target at the end of a section: an entry dropped on it goes last.
class DragListEndTarget : public QWidget {
    Q_OBJECT
public:
    DragListEndTarget(DragAndDropLists* lists, int section, int height, QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DragAndDropLists* m_lists;
    int m_section;
};

} // namespace orvo
