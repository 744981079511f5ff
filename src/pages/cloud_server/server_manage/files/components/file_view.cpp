#include "pages/cloud_server/server_manage/files/components/file_view.h"

#include "foundation/clock.h"
#include "os/os_factory.h"
#include "os/virtual_file_drag.h"
#include "pages/cloud_server/server_manage/files/components/file_click_tracker.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_preview.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace orvo {

namespace {

constexpr int kScrollStep = 40;
constexpr int kEmptyIcon = 48;

} // namespace

FileView::FileView(const FileItemModel& model, const Clock& clock, QWidget* parent)
    : QAbstractScrollArea(parent), m_model(model), m_clock(clock),
      m_clicks(std::make_unique<FileClickTracker>(clock)), m_virtualFile(os::createVirtualFileDrag()) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(kScrollStep);
    followTheme(viewport());
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        m_hoveredPath.clear();
        refresh();
    });
}

FileView::~FileView() = default;

void FileView::setSelectedPaths(QSet<QString> paths) {
    m_selected = std::move(paths);
    viewport()->update();
}

int FileView::scrollOffset() const {
    return verticalScrollBar()->value();
}

int FileView::entryAt(const QPoint& viewportPos) const {
    return contentEntryAt(viewportPos + QPoint(0, scrollOffset()));
}

void FileView::refresh() {
    relayout();
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, contentHeight() - viewport()->height()));
    reportPositions();
    viewport()->update();
}

void FileView::reportPositions() {
    if (!m_handlers.onFileItemPositionUpdate)
        return;
    QWidget* origin = m_origin ? m_origin.data() : window();
    for (int row = 0; row < m_model.shownCount(); ++row) {
        const QRect box = entryRect(row);
        m_handlers.onFileItemPositionUpdate(m_model.shownItem(row)->path,
                                            QRect(viewport()->mapTo(origin, box.topLeft()), box.size()));
    }
}

QColor FileView::entryBackground(const FileItem& item, bool striped) const {
    const QColor primary = ThemeHelper::primaryColor();
    if (isDragOver(item))
        return ThemeHelper::withOpacity(primary, 0.3);
    if (m_selected.contains(item.path))
        return ThemeHelper::withOpacity(primary, 0.2);
    if (item.path == m_hoveredPath)
        return ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.1);
    if (striped)
        return ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.05);
    return Qt::transparent;
}

void FileView::paintEmpty(QPainter& p) {
    const QColor color = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.5);
    const QRect area = viewport()->rect();
    const int top = area.center().y() - kEmptyIcon;
    TintedIcon(cloudServerIcon(QStringLiteral("folder_open")))
        .paint(p, QRectF(area.center().x() - kEmptyIcon / 2.0, top, kEmptyIcon, kEmptyIcon), color);
    p.setPen(color);
    p.drawText(QRect(area.left(), top + kEmptyIcon + 8, area.width(), 24), Qt::AlignHCenter | Qt::AlignTop,
               file_view_texts::kEmptyFolder);
}

void FileView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    if (m_model.items().isEmpty()) {
        paintEmpty(p);
        return;
    }
    const int offset = scrollOffset();
    p.translate(0, -offset);
    paintContent(p, event->rect().top() + offset, event->rect().bottom() + 1 + offset);
}

void FileView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    refresh();
}

void FileView::scrollContentsBy(int, int) {
    reportPositions();
    viewport()->update();
}

void FileView::setHovered(const QString& path) {
    if (path == m_hoveredPath)
        return;
    m_hoveredPath = path;
    viewport()->update();
}

void FileView::mousePressEvent(QMouseEvent* event) {
    const int row = entryAt(event->position().toPoint());
    const FileItem* item = m_model.shownItem(row);
    if (!item) {
        event->ignore(); // blank space: the page's menu and rubber band
        return;
    }
    if (event->button() == Qt::RightButton) {
        setHovered({});
        if (m_handlers.onFileSecondaryTap)
            m_handlers.onFileSecondaryTap(*item, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_pressedPath = item->path;
    m_pressPos = event->position().toPoint();
}

void FileView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FileView::mouseMoveEvent(QMouseEvent* event) {
    const FileItem* item = m_model.shownItem(entryAt(event->position().toPoint()));
    setHovered(item ? item->path : QString());
    if ((event->buttons() & Qt::LeftButton) && !m_pressedPath.isEmpty() &&
        m_selected.contains(m_pressedPath) &&
        (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        startDrag();
        return;
    }
    if (!m_selected.contains(m_pressedPath))
        event->ignore();
}

void FileView::mouseReleaseEvent(QMouseEvent* event) {
    const QString pressed = std::exchange(m_pressedPath, {});
    if (event->button() != Qt::LeftButton)
        return;
    const FileItem* item = m_model.shownItem(entryAt(event->position().toPoint()));
    if (!item || item->path != pressed) {
        event->ignore();
        return;
    }
    // Copies: the handlers may replace the model's items.
    const FileItem clicked = *item;
    if (m_handlers.onFileTap)
        m_handlers.onFileTap(clicked);
    if (m_clicks->click(clicked.path)) {
        setHovered({});
        if (m_handlers.onFileDoubleTap)
            m_handlers.onFileDoubleTap(clicked);
    }
}

bool FileView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave)
        setHovered({});
    return QAbstractScrollArea::viewportEvent(event);
}

void FileView::setVirtualFileDrag(std::unique_ptr<os::VirtualFileDrag> drag) {
    m_virtualFile = std::move(drag);
}

QMimeData* FileView::createDragData() const {
    FileDragMimeData* data = FileDragMimeData::fromSelection(m_model.items(), m_selected);
    if (data && data->count() == 1 && !data->files().front().isFolder && m_virtualFile &&
        m_virtualFile->isAvailable()) {
        const FileDragEntry& file = data->files().front();
        m_virtualFile->attach(*data, file.name, file.path.toUtf8());
    }
    return data;
}

void FileView::startDrag() {
    m_pressedPath.clear();
    QMimeData* data = createDragData();
    if (!data || m_dragging)
        return;
    m_dragging = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const FileDragPreview preview = createFileDragPreviewBuilder(m_model.items(), m_selected)();
    drag->setPixmap(preview.pixmap(devicePixelRatioF()));
    drag->setHotSpot(QPoint(-12, -12));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    m_dragging = false;
}

const FileItem* FileView::folderAt(const QPoint& viewportPos) const {
    const FileItem* item = m_model.shownItem(entryAt(viewportPos));
    return item && item->isFolder() ? item : nullptr;
}

void FileView::setDragOverFolder(const FileItem* folder) {
    // A selected folder takes drops but is neither highlighted nor reported.
    const FileItem* shown = folder && !m_selected.contains(folder->path) ? folder : nullptr;
    const QString path = shown ? shown->path : QString();
    if (path == m_dragOverFolder)
        return;
    const bool hadFolder = !m_dragOverFolder.isEmpty();
    m_dragOverFolder = path;
    viewport()->update();
    if (!m_handlers.onDragOverFolderChange)
        return;
    if (shown)
        m_handlers.onDragOverFolderChange(shown->name);
    else if (hadFolder)
        m_handlers.onDragOverFolderChange(std::nullopt);
}

void FileView::enterDropRegion(const QMimeData* data) {
    if (m_inDropRegion || !hasDropRegion())
        return;
    m_inDropRegion = true;
    if (m_handlers.onDropEnter)
        m_handlers.onDropEnter(data);
}

void FileView::leaveDropRegion() {
    if (!m_inDropRegion)
        return;
    m_inDropRegion = false;
    if (m_handlers.onDropLeave)
        m_handlers.onDropLeave();
}

void FileView::dragEnterEvent(QDragEnterEvent* event) {
    // Taken so the moves arrive; each move decides whether a folder entry or the page answers.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const FileItem* folder = folderAt(event->position().toPoint());
    setDragOverFolder(folder);
    if (!folder)
        enterDropRegion(event->mimeData());
}

void FileView::dragMoveEvent(QDragMoveEvent* event) {
    const FileItem* folder = folderAt(event->position().toPoint());
    setDragOverFolder(folder);
    if (!folder) {
        if (!hasDropRegion()) {
            event->ignore();
            return;
        }
        enterDropRegion(event->mimeData());
        event->setDropAction(m_handlers.onDropOver(event->mimeData()));
        event->accept();
        return;
    }
    leaveDropRegion(); // an entry is its own target: the page's region sees the drag leave
    event->setDropAction(Qt::CopyAction);
    event->accept(entryRect(entryAt(event->position().toPoint())));
}

void FileView::dragLeaveEvent(QDragLeaveEvent*) {
    setDragOverFolder(nullptr);
    leaveDropRegion();
}

void FileView::dropEvent(QDropEvent* event) {
    const FileItem* target = folderAt(event->position().toPoint());
    if (!target) {
        setDragOverFolder(nullptr);
        const bool inRegion = std::exchange(m_inDropRegion, false);
        if (!inRegion || !m_handlers.onPerformDrop) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        m_handlers.onPerformDrop(event->mimeData());
        return;
    }
    leaveDropRegion();
    const FileItem folder = *target;
    const QList<FileItem> dropped =
        FileDragMimeData::droppedItems(event->mimeData(), m_model.items(), m_clock.now());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_dragOverFolder.clear();
    viewport()->update();
    if (m_handlers.onDragOverFolderChange)
        m_handlers.onDragOverFolderChange(std::nullopt);
    if (!dropped.isEmpty() && m_handlers.onFilesDroppedOnFolder)
        m_handlers.onFilesDroppedOnFolder(dropped, folder);
}

} // namespace orvo
