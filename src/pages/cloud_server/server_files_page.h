#pragma once

#include "api/cloud_server/servers_api.h"
#include "models/cloud_server/file_item.h"
#include "models/cloud_server/picked_file.h"
#include "pages/cloud_server/server_manage/files/navigation_history.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QUrl>
#include <QWidget>
#include <memory>

class QMimeData;
class QStackedWidget;

namespace orvo {

class Clock;
class CloudServerProvider;
class FileBreadcrumb;
class FileDropOverlay;
class FileView;
class FileGridView;
class FileItemModel;
class FileListView;
class FileToolbar;
class FolderLoad;
class LinearLoadingIndicator;

// The file manager of one hosted server: the toolbar and breadcrumb over the current folder shown
// as a grid (the default) or a list, with a back/forward history. Every listing seen is kept in a
// folder cache, so a folder seen before shows at once and is refreshed quietly behind it; at most
// one listing per folder runs at a time. Closing the page empties the cache and cancels every
// upload of the application's upload queue.
//
// Items are selected by click, Ctrl-click (Ctrl read from each mouse and key event), Ctrl+A and a
// rubber band dragged from any press no control takes; dragged onto a folder entry or a
// breadcrumb segment they are moved on the server. Files dropped from the desktop anywhere else
// on the page are queued for upload into the shown folder.
class ServerFilesPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerFilesPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerFilesPage() override;

    const QString& serverId() const { return m_serverId; }
    const QString& currentPath() const { return m_currentPath; }
    const NavigationHistory& history() const { return m_history; }
    bool isGridView() const { return m_isGridView; }
    bool isLoading() const { return m_isLoading; }
    // The shown folder's items, in the listing's order.
    const QList<FileItem>& files() const;
    const QHash<QString, QList<FileItem>>& folderCache() const { return m_folderCache; }
    const QSet<QString>& selectedPaths() const { return m_selectedPaths; }
    void setSelectedPaths(QSet<QString> paths);

    FileToolbar* toolbar() const { return m_toolbar; }
    FileBreadcrumb* breadcrumb() const { return m_breadcrumb; }
    LinearLoadingIndicator* loadingIndicator() const { return m_loadingBar; }
    FileGridView* gridView() const { return m_grid; }
    FileListView* listView() const { return m_list; }
    QWidget* statusStrip() const { return m_statusStrip; }

    void navigateToPath(const QString& folder);
    void navigateHome();
    void navigateUp();
    void navigateBack();
    void navigateForward();
    void toggleViewMode();
    // Reloads the shown folder with the loading bar (joining a listing of it that runs).
    void refreshCurrentFolder();
    // A folder's listing and its parent's are out of date.
    void invalidateCache(const QString& path);
    // A double click on an entry opens it.
    void handleFileDoubleTap(const FileItem& item);
    // A folder is entered; a picture or video with an address is previewed; a text kind opens the
    // editor; any other kind only tells that it cannot be opened.
    void openFile(const FileItem& item);
    // The toolbar's "新建文件": the editor for a new file in the shown folder.
    void createNewFile();
    // The toolbar's "SFTP信息", for a server the store holds.
    void showFtpInfo();

    // Selection. A tap selects the item alone, or adds it while Ctrl is held; a secondary tap
    // keeps a selection that holds the item, else selects it alone.
    void handleFileTap(const FileItem& item);
    void handleFileSecondaryTap(const FileItem& item);
    // Every item of the folder, shown or not.
    void selectAll();
    bool isCtrlPressed() const { return m_isCtrlPressed; }
    bool isSelecting() const { return m_isSelecting; }
    // The band in page coordinates, cut to the shown view's viewport.
    QRect selectionRect() const;
    const QHash<QString, QRect>& itemRects() const { return m_itemRects; }

    // Moves by drag: into a folder entry of the shown folder, or to the folder of a breadcrumb
    // segment given relative to the shown folder ("../../"; empty for the shown folder itself).
    void handleFilesDroppedOnFolder(const QList<FileItem>& files, const FileItem& folder);
    void handleFilesDroppedOnPath(const QList<FileItem>& files, const QString& relativePath);
    // Opens the upload list and queues the files for the shown folder.
    void handleFilesSelected(const QList<PickedFile>& files);
    // The page's drop region: desktop files show the overlay and are queued when dropped; the
    // page's own items are left to the folder entries and segments.
    void handleDropEnter(const QMimeData* data);
    Qt::DropAction handleDropOver(const QMimeData* data) const;
    void handleDropLeave();
    void handlePerformDrop(const QMimeData* data);
    bool isDragOver() const { return m_isDragOver; }
    FileDropOverlay* dropOverlay() const { return m_dropOverlay; }

signals:
    // After the shown items changed.
    void filesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addToHistory(const QString& folder);
    void switchTo(const QString& folder);
    void showFiles(QList<FileItem> items);
    void setLoading(bool loading);
    QCoro::Task<> loadCurrentFolder();
    QCoro::Task<> refreshFolderFromServer(bool showLoading, QString folder);
    FileView* currentView() const;
    void updateSelectionByBand();
    void setDragOver(bool dragOver);
    void placeLayers();
    QCoro::Task<> moveFiles(QList<FileItem> files, QList<FileMove> moves, QString targetFolder);
    QCoro::Task<> readDroppedFiles(QList<QUrl> urls);

    QString m_serverId;
    ServersApi m_api;
    const Clock& m_clock;
    QPointer<CloudServerProvider> m_store;

    QString m_currentPath = QStringLiteral("/");
    NavigationHistory m_history;
    bool m_isGridView = true;
    bool m_isLoading = false;
    QHash<QString, QList<FileItem>> m_folderCache;
    QHash<QString, std::shared_ptr<FolderLoad>> m_pendingLoads;
    QSet<QString> m_selectedPaths;
    bool m_isCtrlPressed = false;
    bool m_isSelecting = false;
    QPoint m_selectionStart;
    QPoint m_selectionEnd;
    QHash<QString, QRect> m_itemRects;
    bool m_isDragOver = false;

    std::unique_ptr<FileItemModel> m_model;
    FileToolbar* m_toolbar = nullptr;
    FileBreadcrumb* m_breadcrumb = nullptr;
    LinearLoadingIndicator* m_loadingBar = nullptr;
    QStackedWidget* m_views = nullptr;
    FileGridView* m_grid = nullptr;
    FileListView* m_list = nullptr;
    QWidget* m_statusStrip = nullptr;
    QWidget* m_bandLayer = nullptr;
    FileDropOverlay* m_dropOverlay = nullptr;
};

} // namespace orvo
