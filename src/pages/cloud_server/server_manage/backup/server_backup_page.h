#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/server_backup.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

namespace orvo {

class BackupDeleteDialog;
class CircleIconButton;
class CountedListArea;
class ListCountBar;
class ServersApi;

// The "备份" page of a server: its backups against the number the plan allows, each restored,
// downloaded, locked or unlocked and deleted from its card, and new ones created from the bar at
// the bottom (shown only when the plan allows backups). Several backups may be deleted or
// toggled at once; each card shows its own spinner. Creation times are shown as received.
class ServerBackupPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerBackupPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerBackupPage() override;

    QString serverId() const { return m_serverId; }
    const ListLoad<ServerBackup>& backups() const { return m_backups; }
    // The plan's number of backups; 0 when the store does not hold the server.
    qint64 backupLimit() const;
    bool isDeleting(const QString& uuid) const { return m_deleting.contains(uuid); }
    bool isTogglingLock(const QString& uuid) const { return m_togglingLock.contains(uuid); }
    // The content area's current view: the skeleton, the error view, the empty view or the list.
    QWidget* contentView() const;
    // The bar over the bottom edge; null while the limit is 0.
    ListCountBar* countBar() const;
    // A shown card's buttons; null when the card or the button is not shown.
    enum class Action { Restore, Download, Lock, Delete };
    CircleIconButton* cardButton(const QString& uuid, Action action) const;

    void _loadBackups();
    void _showDeleteConfirmationDialog(const ServerBackup& backup);
    void _toggleBackupLock(const ServerBackup& backup);
    void _downloadBackup(const ServerBackup& backup);
    void _createBackup();
    void _restoreBackup(const ServerBackup& backup);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<QList<ServerBackup>> requestBackups();
    static QCoro::Task<> deleteBackup(QPointer<ServerBackupPage> page, QPointer<BackupDeleteDialog> dialog,
                                      QString serverId, ServerBackup backup);
    QCoro::Task<> toggleBackupLock(ServerBackup backup);
    QCoro::Task<> downloadBackup(ServerBackup backup);
    QCoro::Task<> createBackup();
    void _buildContent();
    QWidget* _buildList();
    QWidget* _buildCard(const ServerBackup& backup, QWidget* parent);
    QWidget* _buildEmptyView(qint64 limit);
    QWidget* _buildInfoItem(const QString& label, const QString& value, QWidget* parent);
    void refreshBusy();

    QString m_serverId;
    std::unique_ptr<ServersApi> m_api;
    ListLoad<ServerBackup> m_backups;
    QSet<QString> m_deleting;
    QSet<QString> m_togglingLock;
    QHash<QString, QHash<int, CircleIconButton*>> m_buttons; // uuid → action → button
    CountedListArea* m_area = nullptr;
    bool m_loadStarted = false;
};

} // namespace orvo
