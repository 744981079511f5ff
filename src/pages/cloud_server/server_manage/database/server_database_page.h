#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/server_database.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

namespace orvo {

class CircleIconButton;
class CountedListArea;
class ListCountBar;
class ServersApi;

// The "数据库" page of a server: its MySQL databases against the number the plan allows, each
// opened in its details or deleted after a confirmation, and new ones created from the bar at the
// bottom (shown only when the plan allows databases). The password is never shown here. A
// deletion keeps its confirmation busy until the new list is in.
class ServerDatabasePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerDatabasePage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerDatabasePage() override;

    QString serverId() const { return m_serverId; }
    const ListLoad<ServerDatabase>& databases() const { return m_databases; }
    // The plan's number of databases; 0 when the store does not hold the server.
    qint64 databaseLimit() const;
    bool isDeleting(const QString& id) const { return m_deleting.contains(id); }
    // The content area's current view: the skeleton, the error view, the empty view or the list.
    QWidget* contentView() const;
    // The bar over the bottom edge; null while the limit is 0.
    ListCountBar* countBar() const;
    // A shown card's buttons; null when the card is not shown.
    CircleIconButton* detailsButton(const QString& id) const { return m_details.value(id); }
    CircleIconButton* deleteButton(const QString& id) const { return m_delete.value(id); }

    void _loadDatabases();
    void _deleteDatabase(const ServerDatabase& database);
    void _createDatabase();
    void _showDetails(const ServerDatabase& database);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<QList<ServerDatabase>> requestDatabases();
    QCoro::Task<> reload();
    static QCoro::Task<> deleteDatabase(QPointer<ServerDatabasePage> page, QString serverId,
                                        ServerDatabase database);
    // The reload as the dialogs' callback: nothing once the page is gone.
    std::function<void()> reloadCallback();
    void _buildContent();
    QWidget* _buildList();
    QWidget* _buildCard(const ServerDatabase& database, QWidget* parent);
    QWidget* _buildEmptyView(qint64 limit);
    QWidget* _buildInfoItem(const QString& label, const QString& value, QWidget* parent);
    void refreshBusy();

    QString m_serverId;
    std::unique_ptr<ServersApi> m_api;
    ListLoad<ServerDatabase> m_databases;
    QSet<QString> m_deleting;
    QHash<QString, CircleIconButton*> m_details;
    QHash<QString, CircleIconButton*> m_delete;
    CountedListArea* m_area = nullptr;
    bool m_loadStarted = false;
};

} // namespace orvo
