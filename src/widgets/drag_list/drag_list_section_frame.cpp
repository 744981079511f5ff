#include "widgets/drag_list/drag_list_section_frame.h"

#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/drag_list/drag_list_entry.h"
#include "widgets/drag_list/drag_start_watcher.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace {
constexpr qreal kFeedbackOpacity = 0.85;
}

DragListSectionFrame::DragListSectionFrame(DragAndDropLists* lists, int section, bool draggable,
                                           QWidget* parent)
    : QWidget(parent), m_lists(lists), m_section(section), m_draggable(draggable) {
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void DragListSectionFrame::setContent(QWidget* content) {
    delete m_content;
    m_content = content;
    if (!content)
        return;
    layout()->addWidget(content);
    if (m_draggable)
        new DragStartWatcher(
            this, [](QWidget* w) { return qobject_cast<DragListEntry*>(w) != nullptr; },
            [this](const QPoint& press) { startDrag(press); });
}

void DragListSectionFrame::startDrag(const QPoint& pressPos) {
    const QPixmap shot = grab();
    QPixmap feedback(shot.size());
    feedback.setDevicePixelRatio(shot.devicePixelRatio());
    feedback.fill(Qt::transparent);
    {
        QPainter p(&feedback);
        p.setOpacity(kFeedbackOpacity);
        p.drawPixmap(0, 0, shot);
    }
    m_lists->runDrag(m_lists->sectionMime(m_section), feedback, pressPos);
}

void DragListSectionFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_lists->readSection(event->mimeData())) {
        event->ignore(); // entries land only on entries and end targets
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, atTop(event->position()));
}

void DragListSectionFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_lists->readSection(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->showIndicator(this, atTop(event->position()));
    m_lists->dragMovedAt(mapToGlobal(event->position().toPoint()));
}

void DragListSectionFrame::dragLeaveEvent(QDragLeaveEvent*) {
    m_lists->hideIndicator();
}

void DragListSectionFrame::dropEvent(QDropEvent* event) {
    const auto from = m_lists->readSection(event->mimeData());
    m_lists->hideIndicator();
    if (!from) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_lists->dropSection(*from, atTop(event->position()) ? m_section : m_section + 1);
}

} // namespace orvo
