#include "widgets/drag_list/drag_list_entry.h"

#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/drag_list/drag_start_watcher.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace {
constexpr qreal kDraggedOpacity = 0.4;
}

DragListEntry::DragListEntry(DragAndDropLists* lists, int section, int item, bool canDrag, QWidget* content,
                             QWidget* parent)
    : DragListDropTarget(lists, section, parent), m_item(item), m_canDrag(canDrag) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    if (canDrag)
        new DragStartWatcher(this, {}, [this](const QPoint& press) { startDrag(press); });
}

void DragListEntry::startDrag(const QPoint& pressPos) {
    QPointer<DragListEntry> self(this);
    auto* dimmed = new QGraphicsOpacityEffect(this);
    dimmed->setOpacity(kDraggedOpacity);
    QMimeData* mime = lists()->itemMime(sectionIndex(), m_item);
    const QPixmap feedback = lists()->dragPixmap(this, false);
    setGraphicsEffect(dimmed);
    lists()->runDrag(mime, feedback, pressPos);
    if (self)
        setGraphicsEffect(nullptr);
}

bool DragListEntry::accepts(const QMimeData* mime) const {
    return lists()->readItem(mime) && lists()->sectionTakesEntries(sectionIndex());
}

void DragListEntry::dropped(const QMimeData* mime, bool atTop) {
    if (const auto from = lists()->readItem(mime))
        lists()->dropItem(from->first, from->second, sectionIndex(), atTop ? m_item : m_item + 1);
}

} // namespace orvo
