#pragma once

#include "api/cloud_server/servers_api.h"
#include "models/cloud_server/file_item.h"
#include "pages/cloud_server/server_manage/files/navigation_history.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <memory>

class QStackedWidget;

namespace orvo {

class Clock;
class CloudServerProvider;
class FileBreadcrumb;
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

signals:
    // After the shown items changed.
    void filesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addToHistory(const QString& folder);
    void switchTo(const QString& folder);
    void showFiles(QList<FileItem> items);
    void setLoading(bool loading);
    QCoro::Task<> loadCurrentFolder();
    QCoro::Task<> refreshFolderFromServer(bool showLoading, QString folder);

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

    std::unique_ptr<FileItemModel> m_model;
    FileToolbar* m_toolbar = nullptr;
    FileBreadcrumb* m_breadcrumb = nullptr;
    LinearLoadingIndicator* m_loadingBar = nullptr;
    QStackedWidget* m_views = nullptr;
    FileGridView* m_grid = nullptr;
    FileListView* m_list = nullptr;
    QWidget* m_statusStrip = nullptr;
};

} // namespace orvo
