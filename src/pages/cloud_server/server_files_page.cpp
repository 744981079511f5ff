#include "pages/cloud_server/server_files_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/files/components/file_breadcrumb.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "pages/cloud_server/server_manage/files/components/file_drop_overlay.h"
#include "pages/cloud_server/server_manage/files/components/file_editor_dialog.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_list_view.h"
#include "pages/cloud_server/server_manage/files/components/file_preview.h"
#include "pages/cloud_server/server_manage/files/components/file_toolbar.h"
#include "pages/cloud_server/server_manage/files/components/ftp_info_dialog.h"
#include "pages/cloud_server/server_manage/files/components/linear_loading_indicator.h"
#include "pages/cloud_server/server_manage/files/components/selection_rectangle_painter.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "pages/cloud_server/server_manage/files/components/uploading_files_list.h"
#include "pages/cloud_server/server_manage/files/file_list_changes.h"
#include "pages/cloud_server/server_manage/files/folder_load.h"
#include "pages/cloud_server/server_manage/files/selection_band.h"
#include "pages/cloud_server/server_manage/files/server_path.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/toast_manager.h"

#include <QCoro/QCoroSignal>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kStripHeight = 24;
constexpr int kStripInset = 16;
// Dropped desktop entries read per event-loop turn, so a drop of thousands keeps the window answering.
constexpr int kDropEntriesPerTurn = 200;

bool isInAppDrag(const QMimeData* data) {
    return qobject_cast<const FileDragMimeData*>(data) != nullptr;
}

bool ctrlIn(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ControlModifier);
}

// The rubber band over the whole page; it never takes the pointer.
class SelectionBandLayer : public QWidget {
public:
    explicit SelectionBandLayer(std::function<QRect()> band, QWidget* parent)
        : QWidget(parent), m_band(std::move(band)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor primary = ThemeHelper::primaryColor();
        SelectionRectanglePainter(m_band(), ThemeHelper::withOpacity(primary, 0.2), primary).paint(p);
    }

private:
    std::function<QRect()> m_band;
};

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
    crumbs.onFilesDroppedOnPath = [this](const QList<FileItem>& files, const QString& relative) {
        handleFilesDroppedOnPath(files, relative);
    };
    m_breadcrumb->setActions(std::move(crumbs));
    column->addWidget(m_breadcrumb);

    m_loadingBar = new LinearLoadingIndicator(this);
    column->addWidget(m_loadingBar);

    m_views = new QStackedWidget(this);
    m_grid = new FileGridView(*m_model, m_clock, m_views);
    m_list = new FileListView(*m_model, m_clock, m_views);
    for (FileView* view : {static_cast<FileView*>(m_grid), static_cast<FileView*>(m_list)}) {
        FileViewHandlers handlers;
        handlers.onFileTap = [this](const FileItem& item) { handleFileTap(item); };
        handlers.onFileDoubleTap = [this](const FileItem& item) { handleFileDoubleTap(item); };
        handlers.onFileSecondaryTap = [this](const FileItem& item, const QPoint&) {
            handleFileSecondaryTap(item);
        };
        // Only the shown view's rectangles count for the band.
        handlers.onFileItemPositionUpdate = [this, view](const QString& path, const QRect& rect) {
            if (m_views->currentWidget() == view)
                m_itemRects.insert(path, rect);
        };
        handlers.onFilesDroppedOnFolder = [this](const QList<FileItem>& files, const FileItem& folder) {
            handleFilesDroppedOnFolder(files, folder);
        };
        handlers.onDropEnter = [this](const QMimeData* data) { handleDropEnter(data); };
        handlers.onDropOver = [this](const QMimeData* data) { return handleDropOver(data); };
        handlers.onDropLeave = [this] { handleDropLeave(); };
        handlers.onPerformDrop = [this](const QMimeData* data) { handlePerformDrop(data); };
        view->setHandlers(std::move(handlers));
        view->setPositionOrigin(this);
        view->setFocusPolicy(Qt::NoFocus);
        view->viewport()->installEventFilter(this);
        useThinScrollBars(view);
        m_views->addWidget(view);
    }
    m_views->setCurrentWidget(m_grid);
    column->addWidget(m_views, 1);

    auto* strip = new SelectionStrip(this);
    strip->hide();
    m_statusStrip = strip;
    column->addWidget(m_statusStrip);

    m_dropOverlay = new FileDropOverlay(this);
    m_dropOverlay->setTargetPath(m_currentPath);
    m_bandLayer = new SelectionBandLayer([this] { return selectionRect(); }, this);
    m_views->installEventFilter(this);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);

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
    m_itemRects.clear();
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
    m_dropOverlay->setTargetPath(folder);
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
    m_itemRects.clear();
    m_views->setCurrentWidget(m_isGridView ? static_cast<QWidget*>(m_grid) : m_list);
    m_toolbar->setGridView(m_isGridView);
    currentView()->reportPositions();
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

void ServerFilesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeLayers();
    setFocus(Qt::OtherFocusReason);
}

void ServerFilesPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLayers();
}

void ServerFilesPage::placeLayers() {
    m_bandLayer->setGeometry(rect());
    m_dropOverlay->setGeometry(m_views->geometry());
    m_bandLayer->raise();
    m_dropOverlay->raise();
}

FileView* ServerFilesPage::currentView() const {
    return static_cast<FileView*>(m_views->currentWidget());
}

bool ServerFilesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_views && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        placeLayers();
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
               event->type() == QEvent::MouseButtonDblClick) {
        // Ctrl as the click itself carries it: a release missed while a dialog had the keys
        // never sticks.
        m_isCtrlPressed = ctrlIn(static_cast<QMouseEvent*>(event)->modifiers());
        if (event->type() == QEvent::MouseButtonPress)
            setFocus(Qt::MouseFocusReason);
    }
    return QWidget::eventFilter(watched, event);
}

void ServerFilesPage::handleFileTap(const FileItem& item) {
    QSet<QString> selection;
    if (m_isCtrlPressed)
        selection = m_selectedPaths;
    selection.insert(item.path);
    setSelectedPaths(std::move(selection));
}

void ServerFilesPage::handleFileSecondaryTap(const FileItem& item) {
    if (!m_selectedPaths.contains(item.path))
        setSelectedPaths({item.path});
}

void ServerFilesPage::selectAll() {
    QSet<QString> all;
    all.reserve(files().size());
    for (const FileItem& item : files())
        all.insert(item.path);
    setSelectedPaths(std::move(all));
}

QRect ServerFilesPage::selectionRect() const {
    const QWidget* viewport = currentView()->viewport();
    const QRect bounds(viewport->mapTo(this, QPoint(0, 0)), viewport->size());
    return SelectionBand::rect(m_selectionStart, m_selectionEnd, bounds);
}

void ServerFilesPage::updateSelectionByBand() {
    setSelectedPaths(SelectionBand::hits(m_itemRects, selectionRect()));
    m_bandLayer->update();
}

void ServerFilesPage::mousePressEvent(QMouseEvent* event) {
    m_isCtrlPressed = ctrlIn(event->modifiers());
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press that no control took starts the band; it never adds to an earlier selection.
    m_isSelecting = true;
    m_selectionStart = m_selectionEnd = event->position().toPoint();
    setSelectedPaths({});
    m_bandLayer->raise();
    m_bandLayer->show();
    m_bandLayer->update();
    event->accept();
}

void ServerFilesPage::mouseMoveEvent(QMouseEvent* event) {
    if (!m_isSelecting) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_selectionEnd = event->position().toPoint();
    updateSelectionByBand();
}

void ServerFilesPage::mouseReleaseEvent(QMouseEvent* event) {
    m_isCtrlPressed = ctrlIn(event->modifiers());
    if (!m_isSelecting || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_isSelecting = false;
    m_bandLayer->hide();
}

void ServerFilesPage::keyPressEvent(QKeyEvent* event) {
    m_isCtrlPressed = event->key() == Qt::Key_Control || ctrlIn(event->modifiers());
    if (event->key() == Qt::Key_A && m_isCtrlPressed) {
        selectAll();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ServerFilesPage::keyReleaseEvent(QKeyEvent* event) {
    m_isCtrlPressed = event->key() != Qt::Key_Control && ctrlIn(event->modifiers());
    QWidget::keyReleaseEvent(event);
}

void ServerFilesPage::handleFilesDroppedOnFolder(const QList<FileItem>& files, const FileItem& folder) {
    const QString prefix = folder.name + QLatin1Char('/');
    QList<FileMove> moves;
    for (const FileItem& item : files)
        moves.append({item.name, prefix + item.name});
    fireAndForget(moveFiles(files, std::move(moves), m_currentPath + prefix), QStringLiteral("移动文件"));
}

void ServerFilesPage::handleFilesDroppedOnPath(const QList<FileItem>& files, const QString& relativePath) {
    if (files.isEmpty() || relativePath.isEmpty())
        return;
    QList<FileMove> moves;
    for (const FileItem& item : files)
        moves.append({item.name, relativePath + item.name});
    fireAndForget(
        moveFiles(files, std::move(moves), ServerPath::getAbsolutePath(m_currentPath, relativePath)),
        QStringLiteral("移动文件"));
}

QCoro::Task<> ServerFilesPage::moveFiles(QList<FileItem> files, QList<FileMove> moves, QString targetFolder) {
    const QString folder = m_currentPath;
    Guard<ServerFilesPage> page(this);
    try {
        QCoro::Task<> request = m_api.moveFiles(m_serverId, folder, std::move(moves));
        co_await std::move(request);
    } catch (...) {
        co_return; // the API client has shown the refusal; nothing changes
    }
    if (!page)
        co_return;
    invalidateCache(folder);
    invalidateCache(targetFolder);
    if (folder != m_currentPath)
        co_return;
    QSet<QString> moved;
    for (const FileItem& item : files)
        moved.insert(item.path);
    QList<FileItem> remaining;
    for (const FileItem& item : m_model->items())
        if (!moved.contains(item.path))
            remaining.append(item);
    QSet<QString> selection = m_selectedPaths;
    for (const QString& path : moved)
        selection.remove(path);
    showFiles(std::move(remaining));
    setSelectedPaths(std::move(selection));
}

void ServerFilesPage::handleFilesSelected(const QList<PickedFile>& files) {
    FileToolbar::showUploadList();
    UploadingFilesList::addFiles(this, files, m_serverId, m_currentPath,
                                 [page = QPointer<ServerFilesPage>(this)] {
                                     // The folder shown when the file completes, whichever it is then.
                                     if (!page)
                                         return;
                                     page->invalidateCache(page->currentPath());
                                     page->refreshCurrentFolder();
                                 });
}

void ServerFilesPage::setDragOver(bool dragOver) {
    m_isDragOver = dragOver;
    m_dropOverlay->setShown(dragOver);
}

void ServerFilesPage::handleDropEnter(const QMimeData* data) {
    if (!isInAppDrag(data))
        setDragOver(true);
}

Qt::DropAction ServerFilesPage::handleDropOver(const QMimeData* data) const {
    return isInAppDrag(data) ? Qt::MoveAction : Qt::CopyAction;
}

void ServerFilesPage::handleDropLeave() {
    setDragOver(false);
}

void ServerFilesPage::handlePerformDrop(const QMimeData* data) {
    // In-app items move only onto folder entries and breadcrumb segments.
    if (isInAppDrag(data))
        return;
    setDragOver(false);
    QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    if (!urls.isEmpty())
        fireAndForget(readDroppedFiles(std::move(urls)), QStringLiteral("读取拖放的文件"));
}

void ServerFilesPage::dragEnterEvent(QDragEnterEvent* event) {
    handleDropEnter(event->mimeData());
    event->setDropAction(handleDropOver(event->mimeData()));
    event->accept();
}

void ServerFilesPage::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(handleDropOver(event->mimeData()));
    event->accept();
}

void ServerFilesPage::dragLeaveEvent(QDragLeaveEvent*) {
    handleDropLeave();
}

void ServerFilesPage::dropEvent(QDropEvent* event) {
    if (isInAppDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    handlePerformDrop(event->mimeData());
}

QCoro::Task<> ServerFilesPage::readDroppedFiles(QList<QUrl> urls) {
    QPointer<ServerFilesPage> page(this);
    QList<PickedFile> picked;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        if (i > 0 && i % kDropEntriesPerTurn == 0) {
            co_await sleepFor(std::chrono::milliseconds(0));
            if (!page)
                co_return;
        }
        // Only files on this machine: a dropped web address is never fetched.
        const QUrl& url = urls[i];
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (!info.isFile() || info.fileName().isEmpty())
            continue; // gone, or a folder
        picked.append(PickedFile{info.absoluteFilePath(), info.fileName(), info.size()});
    }
    if (picked.isEmpty())
        co_return;
    handleFilesSelected(picked);
    FileToolbar::showUploadList();
}

} // namespace orvo
