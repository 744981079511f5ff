#include "pages/cloud_server/server_manage/backup/server_backup_page.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "foundation/url_encoding.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/backup/backup_delete_dialog.h"
#include "pages/cloud_server/server_manage/backup/backup_file_name.h"
#include "pages/cloud_server/server_manage/backup/backup_list_skeleton.h"
#include "pages/cloud_server/server_manage/backup/create_backup_dialog.h"
#include "pages/cloud_server/server_manage/backup/restore_backup_dialog.h"
#include "pages/cloud_server/server_manage/backup/texts.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/card_box.h"
#include "widgets/cloud_server/circle_icon_button.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/counted_list_area.h"
#include "widgets/cloud_server/list_count_bar.h"
#include "widgets/cloud_server/list_error_view.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/file_download_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QUrl>

namespace orvo {

namespace t = backup_texts;

namespace {

const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kOrange(0xFF, 0x98, 0x00);

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

} // namespace

ServerBackupPage::ServerBackupPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId),
      m_api(std::make_unique<ServersApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("ServerBackupPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        new CloudServerPageTitle(t::kTitle, t::kSubtitle, serverManageIcon(QStringLiteral("backup")), this));
    m_area = new CountedListArea({t::kCountSuffix, t::kNewBackup, serverManageIcon(QStringLiteral("add")),
                                  QStringLiteral("backupCountBar"), [this] { _createBackup(); }},
                                 this);
    column->addWidget(m_area, 1);
    _buildContent();
}

ServerBackupPage::~ServerBackupPage() = default;

QWidget* ServerBackupPage::contentView() const {
    return m_area->view();
}

ListCountBar* ServerBackupPage::countBar() const {
    return m_area->bar();
}

void ServerBackupPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_loadStarted)
        _loadBackups();
}

qint64 ServerBackupPage::backupLimit() const {
    // Read at every rebuild, without following the store.
    auto* store = AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
    const std::shared_ptr<CloudServer> server = store ? store->getServerById(m_serverId) : nullptr;
    return server ? server->backupLimit : 0;
}

CircleIconButton* ServerBackupPage::cardButton(const QString& uuid, Action action) const {
    return m_buttons.value(uuid).value(int(action));
}

QCoro::Task<QList<ServerBackup>> ServerBackupPage::requestBackups() {
    // An unusable id fails here, before any request, and shows as the load's error.
    QCoro::Task<QList<ServerBackup>> call = m_api->getBackups(m_serverId);
    co_return co_await std::move(call);
}

void ServerBackupPage::_loadBackups() {
    m_loadStarted = true;
    fireAndForget(m_backups.run(this, requestBackups(), t::kLoadAction, &ServerBackupPage::_buildContent),
                  t::kLoadAction);
}

void ServerBackupPage::_buildContent() {
    const qint64 limit = backupLimit();
    QWidget* view = nullptr;
    m_buttons.clear();
    if (m_backups.isLoading()) {
        view = new BackupListSkeleton(this);
    } else if (m_backups.hasFailed()) {
        auto* error = new ListErrorView(
            t::kLoadFailed, [this] { _loadBackups(); }, this);
        error->setErrorText(m_backups.errorText());
        view = error;
    } else if (m_backups.items().isEmpty()) {
        view = _buildEmptyView(limit);
    } else {
        view = _buildList();
    }
    m_area->setView(view);
    m_area->setCount(m_backups.items().size(), limit);
}

QWidget* ServerBackupPage::_buildList() {
    const ScrollColumn list = CountedListArea::makeCardColumn(QStringLiteral("backupList"), this);
    for (const ServerBackup& backup : m_backups.items())
        list.column->addWidget(_buildCard(backup, list.content));
    list.column->addStretch();
    refreshBusy();
    return list.area;
}

QWidget* ServerBackupPage::_buildCard(const ServerBackup& backup, QWidget* parent) {
    auto* card = new CardBox(4, CardBox::Edge::None, parent);
    card->addShadow(4, 40);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    const bool locked = backup.isLocked;
    const QColor iconColor = locked ? kOrange : kGreen;
    row->addWidget(new DialogIcon(
        serverManageIcon(locked ? QStringLiteral("lock") : QStringLiteral("backup")), 40,
        [iconColor] { return iconColor; }, card));
    row->addWidget(_buildInfoItem(t::kNameLabel, backup.name + (locked ? t::kLockedMark : QString()), card),
                   1);
    row->addWidget(_buildInfoItem(t::kSizeLabel, backup.formattedSize(), card), 1);
    row->addWidget(_buildInfoItem(t::kCreatedLabel, backup.formattedCreatedAt(), card), 1);

    // Room for all four buttons on every card, so that the columns line up.
    auto* slot = new QWidget(card);
    slot->setFixedWidth(4 * CircleIconButton::kSize + 3 * 8);
    auto* buttons = new QHBoxLayout(slot);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    QHash<int, CircleIconButton*>& shown = m_buttons[backup.uuid];
    const auto add = [&](Action action, const QString& icon, QColor color, QColor disc, const QString& tip,
                         std::function<void()> run) {
        auto* button = new CircleIconButton(serverManageIcon(icon), color, std::move(run), slot);
        button->setDiscColor(disc);
        shown.insert(int(action), button);
        buttons->addWidget(button->withTooltip(tip));
    };
    add(Action::Restore, QStringLiteral("restore"), kBlue, kBlue, t::kRestoreTip,
        [this, backup] { _restoreBackup(backup); });
    add(Action::Download, QStringLiteral("download"), kGreen, kGreen, t::kDownloadTip,
        [this, backup] { _downloadBackup(backup); });
    add(Action::Lock, locked ? QStringLiteral("lock_open") : QStringLiteral("lock"), kBlue, kBlue,
        locked ? t::kUnlockTip : t::kLockTip, [this, backup] { _toggleBackupLock(backup); });
    if (!locked) {
        const QColor error = ThemeHelper::errorColor();
        add(Action::Delete, QStringLiteral("delete"), error, error, t::kDeleteTip,
            [this, backup] { _showDeleteConfirmationDialog(backup); });
    }
    buttons->addStretch();
    row->addWidget(slot);
    return card;
}

QWidget* ServerBackupPage::_buildInfoItem(const QString& label, const QString& value, QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new ThemedLabel(
        label, [] { return ThemeHelper::secondaryTextColor(); }, 12, item, QFont::Medium));
    auto* text = new ThemedLabel(
        value, [] { return ThemeHelper::textColor(); }, 14, item, QFont::Medium);
    text->setObjectName(QStringLiteral("value"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true); // never cut
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return item;
}

QWidget* ServerBackupPage::_buildEmptyView(qint64 limit) {
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("backupEmptyView"));
    auto* column = new QVBoxLayout(view);
    column->setSpacing(12);
    column->addStretch();
    column->addWidget(new DialogIcon(
                          serverManageIcon(QStringLiteral("backup")), 64,
                          [] { return ThemeHelper::secondaryTextColor(); }, view),
                      0, Qt::AlignHCenter);
    column->addWidget(new ThemedLabel(
                          t::kEmpty, [] { return ThemeHelper::textColor(); }, 16, view),
                      0, Qt::AlignHCenter);
    auto* hint = new ThemedLabel(
        limit != 0 ? t::kEmptyHint : t::kUpgradeHint, [] { return ThemeHelper::secondaryTextColor(); }, 14,
        view);
    hint->setObjectName(QStringLiteral("hint"));
    column->addWidget(hint, 0, Qt::AlignHCenter);
    if (limit == 0) {
        auto* upgrade = new AppButton(t::kUpgrade, view);
        upgrade->setObjectName(QStringLiteral("upgradeButton"));
        upgrade->setLoadingText(t::kPleaseWait);
        const QString location = QStringLiteral("/cloud-server/manage/") + encodePathSegment(m_serverId) +
                                 QStringLiteral("/upgrade");
        upgrade->setOnPressed([location] {
            if (auto* navigator = AppContext::current().find<Navigator>())
                navigator->go(location);
        });
        column->addWidget(upgrade, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    return view;
}

void ServerBackupPage::refreshBusy() {
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (CircleIconButton* lock = it.value().value(int(Action::Lock)))
            lock->setBusy(m_togglingLock.contains(it.key()));
        if (CircleIconButton* remove = it.value().value(int(Action::Delete)))
            remove->setBusy(m_deleting.contains(it.key()));
    }
}

void ServerBackupPage::_createBackup() {
    fireAndForget(createBackup(), t::kNewBackup);
}

QCoro::Task<> ServerBackupPage::createBackup() {
    QPointer<ServerBackupPage> self(this);
    QCoro::Task<std::optional<QVariantMap>> shown = CreateBackupDialog::show(this, m_serverId);
    const std::optional<QVariantMap> result = co_await std::move(shown);
    if (!result || !self)
        co_return;
    ToastManager::showSuccess(t::kBackupPrefix + quoted(result->value(QStringLiteral("name")).toString()) +
                              t::kCreated);
    _loadBackups();
}

void ServerBackupPage::_restoreBackup(const ServerBackup& backup) {
    RestoreBackupDialog::show(this, backup, m_serverId);
}

void ServerBackupPage::_showDeleteConfirmationDialog(const ServerBackup& backup) {
    if (backup.isLocked) {
        ToastManager::showError(t::kLocked);
        return;
    }
    const QPointer<ServerBackupPage> page(this);
    const QString serverId = m_serverId;
    BackupDeleteDialog::open(this, backup, [page, serverId, backup](BackupDeleteDialog* dialog) {
        fireAndForget(deleteBackup(page, QPointer<BackupDeleteDialog>(dialog), serverId, backup),
                      t::kDeleteFailed);
    });
}

QCoro::Task<> ServerBackupPage::deleteBackup(QPointer<ServerBackupPage> page,
                                             QPointer<BackupDeleteDialog> dialog, QString serverId,
                                             ServerBackup backup) {
    dialog->setDeleting(true);
    if (page) {
        page->m_deleting.insert(backup.uuid);
        page->refreshBusy();
    }
    std::optional<QString> failure;
    // The client lives in this frame: the dialog may outlive the page.
    ServersApi api(AppContext::current().get<ApiService>());
    try {
        QCoro::Task<> call = api.deleteBackup(serverId, backup.uuid);
        co_await std::move(call);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    const bool dialogOpen = dialog && dialog->isOpen();
    if (failure) {
        if (page) {
            page->m_deleting.remove(backup.uuid);
            page->refreshBusy();
        }
        if (dialogOpen) {
            dialog->setDeleting(false);
            ToastManager::showError(t::kDeleteFailed + *failure);
        }
        co_return;
    }
    if (dialogOpen)
        dialog->closeWith(true);
    if (!page)
        co_return;
    ToastManager::showSuccess(t::kBackupPrefix + quoted(backup.name) + t::kDeleted);
    page->m_deleting.remove(backup.uuid);
    page->_loadBackups();
}

void ServerBackupPage::_toggleBackupLock(const ServerBackup& backup) {
    if (m_togglingLock.contains(backup.uuid))
        return;
    m_togglingLock.insert(backup.uuid);
    refreshBusy();
    fireAndForget(toggleBackupLock(backup), t::kToggleFailed);
}

QCoro::Task<> ServerBackupPage::toggleBackupLock(ServerBackup backup) {
    QPointer<ServerBackupPage> self(this);
    std::optional<QString> failure;
    try {
        QCoro::Task<> call = m_api->toggleBackupLock(m_serverId, backup.uuid);
        co_await std::move(call);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_togglingLock.remove(backup.uuid);
    // Worded by the state before the request.
    const QString verb = backup.isLocked ? t::kUnlock : t::kLock;
    if (failure) {
        refreshBusy();
        ToastManager::showError(verb + t::kToggleFailed + *failure);
        co_return;
    }
    ToastManager::showSuccess(t::kBackupPrefix + quoted(backup.name) + verb + t::kSucceeded);
    _loadBackups();
}

void ServerBackupPage::_downloadBackup(const ServerBackup& backup) {
    fireAndForget(downloadBackup(backup), t::kDownloadFailed);
}

QCoro::Task<> ServerBackupPage::downloadBackup(ServerBackup backup) {
    QPointer<ServerBackupPage> self(this);
    try {
        QCoro::Task<QString> call = m_api->getBackupDownloadUrl(m_serverId, backup.uuid);
        const QString address = co_await std::move(call);
        if (!self)
            co_return;
        // Only an address of the web is fetched, and it is used as given; anything else counts
        // as no address, before any dialog opens.
        if (address.isEmpty() || !isWebAddress(QUrl(address, QUrl::StrictMode))) {
            ToastManager::showError(t::kNoDownloadUrl);
            co_return;
        }
        QCoro::Task<> download = FileDownloadDialog::show(this, backupFileName(backup), address);
        co_await std::move(download);
    } catch (const std::exception& e) {
        if (self)
            ToastManager::showError(t::kDownloadFailed + QString::fromUtf8(e.what()));
    }
}

} // namespace orvo
