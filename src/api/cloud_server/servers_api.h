#pragma once

#include "foundation/json.h"
#include "models/cloud_server/integration_package.h"
#include "models/cloud_server/server_backup.h"
#include "models/cloud_server/server_database.h"
#include "models/cloud_server/server_file.h"
#include "models/cloud_server/server_port.h"
#include "models/cloud_server/startup_variable.h"
#include "models/cloud_server/websocket_info.h"
#include "models/cloud_server/workshop_item.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace orvo {

class ApiService;
class CloudServer;

// One move of a folder's entry: `from` a name in the request's folder, `to` a path relative to that
// folder (a new name, "sub/" + name, or "../" per level up + name).
struct FileMove {
    QString from;
    QString to;
};

// The backend's hosted-server endpoints. Every server id, backup uuid and database id goes into
// the path as one checked segment: an empty, "." or ".." value raises std::invalid_argument at
// the call, before any request.
class ServersApi {
public:
    explicit ServersApi(ApiService& api) : m_api(api) {}

    // In the backend's order, which is the display order; one unreadable record fails the list.
    QCoro::Task<QList<std::shared_ptr<CloudServer>>> getMyServers();
    QCoro::Task<WebsocketInfo> getWebsocket(QString serverId);

    QCoro::Task<QList<ServerPort>> getNetworks(QString serverId);
    QCoro::Task<> setDefaultNetwork(QString serverId, qint64 portId);
    QCoro::Task<> updateNetworkNotes(QString serverId, qint64 portId, QString notes);

    QCoro::Task<QList<ServerBackup>> getBackups(QString serverId);
    // No ignore list sends "ignored": null.
    QCoro::Task<> createBackup(QString serverId, QString name, bool isLocked, std::optional<QString> ignored);
    QCoro::Task<> deleteBackup(QString serverId, QString uuid);
    QCoro::Task<> toggleBackupLock(QString serverId, QString uuid);
    // A signed download address; empty when the backend gave none.
    QCoro::Task<QString> getBackupDownloadUrl(QString serverId, QString uuid);
    QCoro::Task<> restoreBackup(QString serverId, QString uuid, bool truncate);

    QCoro::Task<QList<ServerDatabase>> getDatabases(QString serverId);
    QCoro::Task<ServerDatabase> createDatabase(QString serverId, QString database, QString remote);
    QCoro::Task<> resetDatabasePassword(QString serverId, QString databaseId);
    QCoro::Task<> deleteDatabase(QString serverId, QString databaseId);

    // "eggId" and "integrationId" are sent only when given.
    QCoro::Task<> integrationPackageReinstall(QString serverId, QString packageType,
                                              std::optional<QString> eggId,
                                              std::optional<QString> integrationId);
    // The package the server runs; a body that is no object fails the call.
    QCoro::Task<IntegrationPackage> getIntegrationPackage(QString serverId);
    // The upgrade parameters as one JSON object, sent key by key in the query.
    QCoro::Task<QString> getUpgradationPrice(Json upgradeParam);
    // The body unchanged: the upgrade page reads it as the payment order.
    QCoro::Task<Json> saveUpgradeOrder(Json upgradeParam);
    QCoro::Task<> balancePayUpgradeOrder(QString orderNo, QString code);

    // Files of one server. Folder paths are absolute and end with "/", file paths are absolute, names
    // hold no "/". A listing body that is not a list of entries fails the call with JsonError,
    // after the call and without a toast.
    QCoro::Task<QList<ServerFile>> getFilesList(QString serverId, QString path);
    QCoro::Task<> moveFiles(QString serverId, QString path, QList<FileMove> files);
    QCoro::Task<> copyFile(QString serverId, QString file);
    QCoro::Task<> deleteFiles(QString serverId, QString path, QStringList files);
    QCoro::Task<> saveFile(QString serverId, QString file, QString content);
    QCoro::Task<> createFolder(QString serverId, QString path, QString folderName);
    QCoro::Task<> compressFiles(QString serverId, QString path, QStringList files);
    QCoro::Task<> decompressFile(QString serverId, QString path, QString file);
    // The file's content as text.
    QCoro::Task<QString> previewFile(QString serverId, QString file);
    // Signed addresses, used unchanged; an upload address that is no text fails the call.
    QCoro::Task<QString> getDownloadFileUrl(QString serverId, QString file);
    QCoro::Task<QString> getUploadFileUrl(QString serverId);

    // Launch settings. The name is sent unchanged; the reinstall keeps the server's files.
    QCoro::Task<> renameServer(QString serverId, QString name);
    QCoro::Task<> reinstallServer(QString serverId);
    QCoro::Task<> updateDockerImage(QString serverId, QString dockerImage);
    // `on` is sent as the JSON integer 1 or 0.
    QCoro::Task<> updateAutoRenew(QString serverId, bool on);
    // A body that is no list gives no variables; one unreadable variable fails the answer.
    QCoro::Task<QList<StartupVariable>> getStartupVariables(QString serverId);
    QCoro::Task<> updateStartup(QString serverId, QString key, QString value);

    // Workshop mods. "searchText" is sent only when not empty, then as typed (spaces included); one
    // unreadable item fails the page.
    QCoro::Task<PaginationResult<WorkshopItem>> getWorkshopPage(PaginationParams paging, QString searchText,
                                                                QString serverId);
    QCoro::Task<> workshopInstalled(QString modId, QString serverId);
    QCoro::Task<> workshopUnInstalled(QString modId, QString serverId);

private:
    ApiService& m_api;
};

} // namespace orvo
