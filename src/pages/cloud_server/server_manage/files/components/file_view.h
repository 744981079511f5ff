#pragma once

#include "models/cloud_server/file_item.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

class Clock;
class FileClickTracker;
class FileItemModel;

namespace os {
class VirtualFileDrag;
}

// What a file view reports to its page.
struct FileViewHandlers {
    std::function<void(const FileItem&)> onFileTap;
    std::function<void(const FileItem&)> onFileDoubleTap;
    std::function<void(const FileItem&, const QPoint& globalPos)> onFileSecondaryTap;
    // The rectangle of a shown entry in the position origin's coordinates.
    std::function<void(const QString& path, const QRect& rect)> onFileItemPositionUpdate;
    std::function<void(const QList<FileItem>& files, const FileItem& folder)> onFilesDroppedOnFolder;
    // A drag entered a folder entry (its name) or left it (none).
    std::function<void(const std::optional<QString>& folderName)> onDragOverFolderChange;
    // The page's drop region, for drags over no folder entry: it hears them enter, move (and
    // answers the operation), leave and drop as if the view were not there.
    std::function<void(const QMimeData*)> onDropEnter;
    std::function<Qt::DropAction(const QMimeData*)> onDropOver;
    std::function<void()> onDropLeave;
    std::function<void(const QMimeData*)> onPerformDrop;
};

// What the list and the grid view share: a painted, scrolled view over the page's model (at most
// 200 entries and the note), clicks through a tracker on release, drags of the selection and
// every folder entry as a drop target. The subclass gives the layout and paints the entries.
class FileView : public QAbstractScrollArea {
    Q_OBJECT
public:
    FileView(const FileItemModel& model, const Clock& clock, QWidget* parent = nullptr);
    ~FileView() override;

    void setHandlers(FileViewHandlers handlers) { m_handlers = std::move(handlers); }
    void setSelectedPaths(QSet<QString> paths);
    const QSet<QString>& selectedPaths() const { return m_selected; }
    // The widget whose coordinates the position reports use; the window when unset.
    void setPositionOrigin(QWidget* origin) { m_origin = origin; }

    // The shown entry under a viewport point; -1 for none.
    int entryAt(const QPoint& viewportPos) const;
    // A shown entry's box in viewport coordinates.
    QRect entryRect(int row) const { return contentRect(row).translated(0, -scrollOffset()); }
    // The path of the folder entry a drag hovers, empty for none.
    const QString& dragOverFolder() const { return m_dragOverFolder; }
    const QString& hoveredPath() const { return m_hoveredPath; }

    // The data of a drag of the selection; null when nothing is selected. One file (no folder)
    // also goes to other programs as a virtual text file holding its server path.
    QMimeData* createDragData() const;
    // The system's virtual file; the view starts with the platform's.
    void setVirtualFileDrag(std::unique_ptr<os::VirtualFileDrag> drag);

    // Reports every shown entry's rectangle; runs after each layout and scroll.
    void reportPositions();

protected:
    virtual void relayout() = 0;
    virtual int contentHeight() const = 0;
    virtual QRect contentRect(int row) const = 0;
    virtual int contentEntryAt(const QPoint& contentPos) const = 0;
    // Paints the shown entries meeting the viewport's content rows [top, bottom) and the rest of
    // the content (header, note), translated so content coordinates apply.
    virtual void paintContent(QPainter& painter, int top, int bottom) = 0;

    const FileItemModel& model() const { return m_model; }
    int scrollOffset() const;
    // The background of an entry by its state; `striped` for the list's odd rows.
    QColor entryBackground(const FileItem& item, bool striped) const;
    bool isDragOver(const FileItem& item) const {
        return !m_dragOverFolder.isEmpty() && item.path == m_dragOverFolder;
    }
    void paintEmpty(QPainter& painter);
    // Lays the content out again: the scroll range, the positions, the picture.
    void refresh();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The toolkit's double-click press (which the scroll area would ignore) is a plain press: the
    // tracker tells double clicks on release.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const FileItem* folderAt(const QPoint& viewportPos) const;
    void setDragOverFolder(const FileItem* folder);
    void setHovered(const QString& path);
    void startDrag();
    bool hasDropRegion() const { return bool(m_handlers.onDropOver); }
    void enterDropRegion(const QMimeData* data);
    void leaveDropRegion();

    const FileItemModel& m_model;
    const Clock& m_clock;
    std::unique_ptr<FileClickTracker> m_clicks;
    std::unique_ptr<os::VirtualFileDrag> m_virtualFile;
    FileViewHandlers m_handlers;
    QSet<QString> m_selected;
    QPointer<QWidget> m_origin;
    bool m_inDropRegion = false;
    QString m_dragOverFolder;
    QString m_hoveredPath;
    QString m_pressedPath;
    QPoint m_pressPos;
    bool m_dragging = false;
};

} // namespace orvo
