#include "widgets/drag_list/drag_list_entry.h"

#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/drag_list/drag_start_watcher.h"

#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace {
constexpr qreal kDraggedOpacity = 0.4;
constexpr qreal kFeedbackOpacity = 0.85;
} // namespace

DragListEntry::DragListEntry(DragAndDropLists* lists, int section, int item, bool canDrag, QWidget* content,
                             QWidget* parent)
    : QWidget(parent), m_lists(lists), m_section(section), m_item(item), m_canDrag(canDrag) {
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    if (canDrag)
        new DragStartWatcher(this, {}, [this](const QPoint& press) { startDrag(press); });
}

void DragListEntry::startDrag(const QPoint& pressPos) {
    QPixmap shot = grab();
    QPixmap feedback(shot.size());
    feedback.setDevicePixelRatio(shot.devicePixelRatio());
    feedback.fill(Qt::transparent);
    {
        QPainter p(&feedback);
        p.setOpacity(kFeedbackOpacity);
        p.drawPixmap(0, 0, shot);
    }
    QPointer<DragListEntry> self(this);
    auto* dimmed = new QGraphicsOpacityEffect(this);
    dimmed->setOpacity(kDraggedOpacity);
    setGraphicsEffect(dimmed);
    m_lists->runDrag(m_lists->itemMime(m_section, m_item), feedback, pressPos);
    if (self)
        setGraphicsEffect(nullptr);
}

void DragListEntry::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_lists->readItem(event->mimeData()) || !m_lists->sectionTakesEntries(m_section)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, atTop(event->position()));
}

void DragListEntry::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_lists->readItem(event->mimeData()) || !m_lists->sectionTakesEntries(m_section)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, atTop(event->position()));
    m_lists->dragMovedAt(mapToGlobal(event->position().toPoint()));
}

void DragListEntry::dragLeaveEvent(QDragLeaveEvent*) {
    m_lists->hideIndicator();
}

void DragListEntry::dropEvent(QDropEvent* event) {
    const auto from = m_lists->readItem(event->mimeData());
    m_lists->hideIndicator();
    if (!from || !m_lists->sectionTakesEntries(m_section)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->dropItem(from->first, from->second, m_section, atTop(event->position()) ? m_item : m_item + 1);
}

} // namespace orvo
