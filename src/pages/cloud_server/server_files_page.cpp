#include "pages/cloud_server/server_files_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/files/components/file_breadcrumb.h"
#include "pages/cloud_server/server_manage/files/components/file_editor_dialog.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_list_view.h"
#include "pages/cloud_server/server_manage/files/components/file_preview.h"
#include "pages/cloud_server/server_manage/files/components/file_toolbar.h"
#include "pages/cloud_server/server_manage/files/components/ftp_info_dialog.h"
#include "pages/cloud_server/server_manage/files/components/linear_loading_indicator.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "pages/cloud_server/server_manage/files/file_list_changes.h"
#include "pages/cloud_server/server_manage/files/folder_load.h"
#include "pages/cloud_server/server_manage/files/server_path.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/toast_manager.h"

#include <QCoro/QCoroSignal>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kStripHeight = 24;
constexpr int kStripInset = 16;

// "已选择 N 个文件" over the divider colour at 10 %, under a top line at 20 %.
class SelectionStrip : public QWidget {
public:
    explicit SelectionStrip(QWidget* parent) : QWidget(parent) {
        setFixedHeight(kStripHeight);
        followTheme(this);
    }

    void setCount(qsizetype count) {
        m_text = file_manager_texts::kSelectedPrefix + QString::number(count) +
                 file_manager_texts::kSelectedSuffix;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor divider = ThemeHelper::dividerColor();
        p.fillRect(rect(), ThemeHelper::withOpacity(divider, 0.1));
        p.fillRect(QRect(0, 0, width(), 1), ThemeHelper::withOpacity(divider, 0.2));
        QFont f = font();
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(rect().adjusted(kStripInset, 0, -kStripInset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   m_text);
    }

private:
    QString m_text;
};

} // namespace

ServerFilesPage::ServerFilesPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_api(ApiService::instance()),
      m_clock(AppContext::current().clock()), m_store(AppContext::current().find<CloudServerProvider>()),
      m_model(std::make_unique<FileItemModel>()) {
    setObjectName(QStringLiteral("ServerFilesPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new FileToolbar(this);
    FileToolbarActions tools;
    tools.onNewFile = [this] { createNewFile(); };
    tools.onSftpInfo = [this] { showFtpInfo(); };
    tools.onToggleView = [this] { toggleViewMode(); };
    m_toolbar->setActions(std::move(tools));
    column->addWidget(m_toolbar);

    m_breadcrumb = new FileBreadcrumb(m_clock, this);
    FileBreadcrumbActions crumbs;
    crumbs.onBack = [this] { navigateBack(); };
    crumbs.onForward = [this] { navigateForward(); };
    crumbs.onUp = [this] { navigateUp(); };
    crumbs.onHome = [this] { navigateHome(); };
    crumbs.onRefresh = [this] { refreshCurrentFolder(); };
    crumbs.onNavigate = [this](const QString& folder) { navigateToPath(folder); };
    m_breadcrumb->setActions(std::move(crumbs));
    column->addWidget(m_breadcrumb);

    m_loadingBar = new LinearLoadingIndicator(this);
    column->addWidget(m_loadingBar);

    m_views = new QStackedWidget(this);
    m_grid = new FileGridView(*m_model, m_clock, m_views);
    m_list = new FileListView(*m_model, m_clock, m_views);
    FileViewHandlers handlers;
    handlers.onFileDoubleTap = [this](const FileItem& item) { handleFileDoubleTap(item); };
    for (FileView* view : {static_cast<FileView*>(m_grid), static_cast<FileView*>(m_list)}) {
        view->setHandlers(handlers);
        view->setPositionOrigin(this);
        useThinScrollBars(view);
        m_views->addWidget(view);
    }
    m_views->setCurrentWidget(m_grid);
    column->addWidget(m_views, 1);

    auto* strip = new SelectionStrip(this);
    strip->hide();
    m_statusStrip = strip;
    column->addWidget(m_statusStrip);

    followTheme(this);
    fireAndForget(loadCurrentFolder(), QStringLiteral("文件列表"));
}

ServerFilesPage::~ServerFilesPage() {
    delete m_views; // the views read the model, which goes before the child widgets
    m_folderCache.clear();
    m_pendingLoads.clear();
    // Leaving the file manager stops the whole upload queue, another server's uploads too.
    if (QPointer<CloudServerProvider> store = m_store)
        QTimer::singleShot(0, store, [store] {
            try {
                store->cancelAllFileUploads();
            } catch (...) {
            }
        });
}

const QList<FileItem>& ServerFilesPage::files() const {
    return m_model->items();
}

void ServerFilesPage::setSelectedPaths(QSet<QString> paths) {
    m_selectedPaths = std::move(paths);
    m_grid->setSelectedPaths(m_selectedPaths);
    m_list->setSelectedPaths(m_selectedPaths);
    m_toolbar->setHasSelection(!m_selectedPaths.isEmpty());
    static_cast<SelectionStrip*>(m_statusStrip)->setCount(m_selectedPaths.size());
    m_statusStrip->setVisible(!m_selectedPaths.isEmpty());
}

void ServerFilesPage::showFiles(QList<FileItem> items) {
    m_model->setItems(std::move(items));
    emit filesChanged();
}

void ServerFilesPage::setLoading(bool loading) {
    m_isLoading = loading;
    m_loadingBar->setLoading(loading);
}

void ServerFilesPage::addToHistory(const QString& folder) {
    m_history.add(folder);
}

void ServerFilesPage::switchTo(const QString& folder) {
    m_currentPath = folder;
    m_breadcrumb->setCurrentPath(folder);
    setSelectedPaths({});
    // A cached folder's items follow at once from the load below.
    if (!m_folderCache.contains(folder))
        showFiles({});
    fireAndForget(loadCurrentFolder(), QStringLiteral("文件列表"));
}

void ServerFilesPage::navigateToPath(const QString& folder) {
    if (folder == m_currentPath)
        return;
    addToHistory(folder);
    switchTo(folder);
}

void ServerFilesPage::navigateHome() {
    navigateToPath(QStringLiteral("/"));
}

void ServerFilesPage::navigateUp() {
    if (m_currentPath == u"/")
        return;
    navigateToPath(ServerPath::getParentDirectory(m_currentPath));
}

void ServerFilesPage::navigateBack() {
    if (const std::optional<QString> folder = m_history.back())
        switchTo(*folder);
}

void ServerFilesPage::navigateForward() {
    if (const std::optional<QString> folder = m_history.forward())
        switchTo(*folder);
}

void ServerFilesPage::handleFileDoubleTap(const FileItem& item) {
    openFile(item);
}

void ServerFilesPage::openFile(const FileItem& item) {
    if (item.isFolder()) {
        const QString folder =
            item.path.endsWith(QLatin1Char('/')) ? item.path : item.path + QLatin1Char('/');
        addToHistory(folder);
        switchTo(folder);
        return;
    }
    if (item.type == FileType::image || item.type == FileType::video) {
        if (item.url && !item.url->isEmpty())
            FilePreview::show(this, item.name, item.type, *item.url);
        return;
    }
    if (!isTextFile(item.type)) {
        ToastManager::showInfo(file_dialog_texts::kCannotOpen);
        return;
    }
    FileEditorOptions options;
    options.path = item.path;
    options.existing = true;
    options.serverId = m_serverId;
    options.fileName = item.name;
    // Saving an existing file leaves the folder as it is.
    FileEditorDialog::show(this, std::move(options));
}

void ServerFilesPage::createNewFile() {
    FileEditorOptions options;
    options.path = m_currentPath;
    options.serverId = m_serverId;
    for (const FileItem& item : files())
        options.existingNames << item.name;
    options.onSaved = [page = QPointer<ServerFilesPage>(this), folder = m_currentPath] {
        if (!page)
            return;
        page->invalidateCache(folder);
        if (folder == page->currentPath())
            page->refreshCurrentFolder();
    };
    FileEditorDialog::show(this, std::move(options));
}

void ServerFilesPage::showFtpInfo() {
    const std::shared_ptr<CloudServer> server = m_store ? m_store->getServerById(m_serverId) : nullptr;
    if (server)
        fireAndForget(FtpInfoDialog::show(this, server), file_dialog_texts::kSftpTitle);
}

void ServerFilesPage::toggleViewMode() {
    m_isGridView = !m_isGridView;
    m_views->setCurrentWidget(m_isGridView ? static_cast<QWidget*>(m_grid) : m_list);
    m_toolbar->setGridView(m_isGridView);
}

void ServerFilesPage::refreshCurrentFolder() {
    fireAndForget(refreshFolderFromServer(true, m_currentPath), QStringLiteral("刷新文件列表"));
}

void ServerFilesPage::invalidateCache(const QString& path) {
    m_folderCache.remove(path);
    const QString parent = ServerPath::getParentDirectory(path);
    if (parent != path)
        m_folderCache.remove(parent);
}

QCoro::Task<> ServerFilesPage::loadCurrentFolder() {
    const QString folder = m_currentPath;
    setSelectedPaths({});
    if (const auto cached = m_folderCache.constFind(folder); cached != m_folderCache.constEnd()) {
        showFiles(*cached);
        setLoading(false);
        fireAndForget(refreshFolderFromServer(false, folder), QStringLiteral("刷新文件列表"));
        co_return;
    }
    setLoading(true);
    Guard<ServerFilesPage> page(this);
    try {
        QCoro::Task<> load = refreshFolderFromServer(true, folder);
        co_await std::move(load);
    } catch (...) {
        // The API client has shown the failure; a listing of the wrong shape shows nothing.
        if (page && folder == m_currentPath)
            setLoading(false);
    }
}

QCoro::Task<> ServerFilesPage::refreshFolderFromServer(bool showLoading, QString folder) {
    if (const std::shared_ptr<FolderLoad> running = m_pendingLoads.value(folder)) {
        if (!running->isDone())
            co_await qCoro(running.get(), &FolderLoad::finished);
        running->rethrowFailure();
        co_return;
    }
    const auto load = std::make_shared<FolderLoad>();
    m_pendingLoads.insert(folder, load);
    // The folder's answer is used for the screen only while that folder is still the one shown.
    Guard<ServerFilesPage> page(this);
    if (showLoading && folder == m_currentPath)
        setLoading(true);
    QList<FileItem> items;
    try {
        QCoro::Task<QList<ServerFile>> request = m_api.getFilesList(m_serverId, folder);
        items = fileItemsOf(co_await std::move(request), folder);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (page) {
            m_pendingLoads.remove(folder);
            if (showLoading && folder == m_currentPath)
                setLoading(false);
        }
        load->finish(failure);
        std::rethrow_exception(failure);
    }
    if (page) {
        m_pendingLoads.remove(folder);
        m_folderCache.insert(folder, items);
        if (folder == m_currentPath) {
            if (showLoading) {
                showFiles(items);
                setLoading(false);
            } else if (m_selectedPaths.isEmpty() && hasFileListChanges(m_model->items(), items)) {
                showFiles(items);
            }
        }
    }
    load->finish(nullptr);
}

void ServerFilesPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
}

} // namespace orvo
