#include "api/cloud_server/servers_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "models/cloud_server/cloud_server.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QString serverPath(const char* prefix, const QString& serverId) {
    return QLatin1String(prefix) + checkedApiPathSegment(serverId);
}

QString serverItemPath(const char* prefix, const QString& serverId, const QString& itemId) {
    return serverPath(prefix, serverId) + u'/' + checkedApiPathSegment(itemId);
}

// Records hold their terminal, so they are read straight into shared records; an answer without
// data is an empty list.
QList<std::shared_ptr<CloudServer>> readServers(const Json& body) {
    QList<std::shared_ptr<CloudServer>> servers;
    if (carriesNoData(body))
        return servers;
    if (!body.is_array())
        throw JsonError("body", std::string("the server list should be a list but is ") + body.type_name());
    servers.reserve(qsizetype(body.size()));
    for (const Json& element : body)
        servers.append(std::make_shared<CloudServer>(CloudServer::fromJson(element)));
    return servers;
}

template <class T> QList<T> readListOrNone(const Json& body) {
    return carriesNoData(body) ? QList<T>() : readJsonList<T>(body, "the list");
}

QString readText(const Json& body) {
    return carriesNoData(body) ? QString() : idTextOf(body);
}

Json keepBody(const Json& body) {
    return body;
}

QString requireText(const Json& body) {
    if (!body.is_string())
        throw JsonError("body",
                        std::string("the upload address should be a text but is ") + body.type_name());
    return toQString(body);
}

Json namesJson(const QStringList& names) {
    Json list = Json::array();
    for (const QString& name : names)
        list.push_back(name);
    return list;
}

Json movesJson(const QList<FileMove>& moves) {
    Json list = Json::array();
    for (const FileMove& move : moves)
        list.push_back(Json{{"from", move.from}, {"to", move.to}});
    return list;
}

QList<StartupVariable> readStartupVariables(const Json& body) {
    return body.is_array() ? readJsonList<StartupVariable>(body, "the startup variables")
                           : QList<StartupVariable>();
}

QCoro::Task<> postFiles(ApiService& api, const char* path, Json body) {
    return discardBody(api.post(QLatin1String(path), std::move(body)));
}

} // namespace

QCoro::Task<QList<std::shared_ptr<CloudServer>>> ServersApi::getMyServers() {
    return readBody(m_api.get(QStringLiteral("/servers/getMyServers")), &readServers);
}

QCoro::Task<WebsocketInfo> ServersApi::getWebsocket(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/getWebsocket/", serverId)), [](const Json& body) {
        return WebsocketInfo::fromJson(requireBodyObject(body, "the daemon connection"));
    });
}

QCoro::Task<QList<ServerPort>> ServersApi::getNetworks(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/getNetWorks/", serverId)), &readListOrNone<ServerPort>);
}

QCoro::Task<> ServersApi::setDefaultNetwork(QString serverId, qint64 portId) {
    Json body = Json{{"serverId", serverId}, {"networkId", portId}};
    return discardBody(m_api.post(QStringLiteral("/servers/netWorks/primary"), std::move(body)));
}

QCoro::Task<> ServersApi::updateNetworkNotes(QString serverId, qint64 portId, QString notes) {
    Json body = Json{{"serverId", serverId}, {"networkId", portId}, {"notes", notes}};
    return discardBody(m_api.post(QStringLiteral("/servers/netWorks/setNote"), std::move(body)));
}

QCoro::Task<QList<ServerBackup>> ServersApi::getBackups(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/backups/getBackups/", serverId)),
                    &readListOrNone<ServerBackup>);
}

QCoro::Task<> ServersApi::createBackup(QString serverId, QString name, bool isLocked,
                                       std::optional<QString> ignored) {
    Json body = Json::object();
    body["serverId"] = serverId;
    body["name"] = name;
    body["isLocked"] = isLocked;
    body["ignored"] = jsonOrNull(ignored);
    // The backend keeps backup creation under the port paths.
    return discardBody(m_api.post(QStringLiteral("/servers/netWorks/create"), std::move(body)));
}

QCoro::Task<> ServersApi::deleteBackup(QString serverId, QString uuid) {
    return discardBody(m_api.post(serverItemPath("/servers/backups/delete/", serverId, uuid)));
}

QCoro::Task<> ServersApi::toggleBackupLock(QString serverId, QString uuid) {
    return discardBody(m_api.post(serverItemPath("/servers/backups/lock/", serverId, uuid)));
}

QCoro::Task<QString> ServersApi::getBackupDownloadUrl(QString serverId, QString uuid) {
    return readBody(m_api.get(serverItemPath("/servers/backups/download/", serverId, uuid)), &readText);
}

QCoro::Task<> ServersApi::restoreBackup(QString serverId, QString uuid, bool truncate) {
    Json body = Json{{"serverId", serverId}, {"uuid", uuid}, {"truncate", truncate}};
    return discardBody(m_api.post(QStringLiteral("/servers/backups/restore"), std::move(body)));
}

QCoro::Task<QList<ServerDatabase>> ServersApi::getDatabases(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/databases/getDatabases/", serverId)),
                    &readListOrNone<ServerDatabase>);
}

QCoro::Task<ServerDatabase> ServersApi::createDatabase(QString serverId, QString database, QString remote) {
    Json body = Json{{"serverId", serverId}, {"database", database}, {"remote", remote}};
    return readBody(
        m_api.post(QStringLiteral("/servers/databases/create"), std::move(body)),
        [](const Json& b) { return ServerDatabase::fromJson(requireBodyObject(b, "the new database")); });
}

QCoro::Task<> ServersApi::resetDatabasePassword(QString serverId, QString databaseId) {
    return discardBody(m_api.post(serverItemPath("/servers/databases/password/", serverId, databaseId)));
}

QCoro::Task<> ServersApi::deleteDatabase(QString serverId, QString databaseId) {
    return discardBody(m_api.post(serverItemPath("/servers/databases/delete/", serverId, databaseId)));
}

QCoro::Task<> ServersApi::integrationPackageReinstall(QString serverId, QString packageType,
                                                      std::optional<QString> eggId,
                                                      std::optional<QString> integrationId) {
    Json body = Json{{"serverId", serverId}, {"packageType", packageType}};
    if (eggId)
        body["eggId"] = *eggId;
    if (integrationId)
        body["integrationId"] = *integrationId;
    return discardBody(m_api.post(QStringLiteral("/servers/integrationPackageReinstall"), std::move(body)));
}

QCoro::Task<IntegrationPackage> ServersApi::getIntegrationPackage(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/getIntegrationPackage/", serverId)), [](const Json& body) {
        return IntegrationPackage::fromJson(requireBodyObject(body, "the server's package"));
    });
}

QCoro::Task<QString> ServersApi::getUpgradationPrice(Json upgradeParam) {
    return readBody(m_api.get(QStringLiteral("/servers/getUpgradationPrice"), std::move(upgradeParam)),
                    &readText);
}

QCoro::Task<Json> ServersApi::saveUpgradeOrder(Json upgradeParam) {
    return readBody(
        m_api.post(QStringLiteral("/cloudServerUpgradeOrder/saveUpgradeOrder"), std::move(upgradeParam)),
        &keepBody);
}

QCoro::Task<> ServersApi::balancePayUpgradeOrder(QString orderNo, QString code) {
    Json body = Json{{"orderNo", orderNo}, {"code", code}};
    return discardBody(m_api.post(QStringLiteral("/cloudServerUpgradeOrder/balancePay"), std::move(body)));
}

QCoro::Task<QList<ServerFile>> ServersApi::getFilesList(QString serverId, QString path) {
    Json query = Json{{"serverId", serverId}, {"path", path}};
    return readBody(m_api.get(QStringLiteral("/servers/files/getFilesList"), std::move(query)),
                    &readServerFileList);
}

QCoro::Task<> ServersApi::moveFiles(QString serverId, QString path, QList<FileMove> files) {
    return postFiles(m_api, "/servers/files/renameFile",
                     Json{{"serverId", serverId}, {"path", path}, {"files", movesJson(files)}});
}

QCoro::Task<> ServersApi::copyFile(QString serverId, QString file) {
    return postFiles(m_api, "/servers/files/copy", Json{{"serverId", serverId}, {"file", file}});
}

QCoro::Task<> ServersApi::deleteFiles(QString serverId, QString path, QStringList files) {
    return postFiles(m_api, "/servers/files/deleteFile",
                     Json{{"serverId", serverId}, {"path", path}, {"files", namesJson(files)}});
}

QCoro::Task<> ServersApi::saveFile(QString serverId, QString file, QString content) {
    return postFiles(m_api, "/servers/files/saveFile",
                     Json{{"serverId", serverId}, {"file", file}, {"content", content}});
}

QCoro::Task<> ServersApi::createFolder(QString serverId, QString path, QString folderName) {
    return postFiles(m_api, "/servers/files/createFolder",
                     Json{{"serverId", serverId}, {"path", path}, {"folderName", folderName}});
}

QCoro::Task<> ServersApi::compressFiles(QString serverId, QString path, QStringList files) {
    return postFiles(m_api, "/servers/files/compress",
                     Json{{"serverId", serverId}, {"path", path}, {"files", namesJson(files)}});
}

QCoro::Task<> ServersApi::decompressFile(QString serverId, QString path, QString file) {
    return postFiles(m_api, "/servers/files/decompress",
                     Json{{"serverId", serverId}, {"path", path}, {"file", file}});
}

QCoro::Task<QString> ServersApi::previewFile(QString serverId, QString file) {
    Json query = Json{{"serverId", serverId}, {"file", file}};
    return readBody(m_api.get(QStringLiteral("/servers/files/previewFile"), std::move(query)), &readText);
}

QCoro::Task<QString> ServersApi::getDownloadFileUrl(QString serverId, QString file) {
    Json query = Json{{"serverId", serverId}, {"file", file}};
    return readBody(m_api.get(QStringLiteral("/servers/files/download"), std::move(query)), &readText);
}

QCoro::Task<QString> ServersApi::getUploadFileUrl(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/files/getUploadFile/", serverId)), &requireText);
}

QCoro::Task<> ServersApi::renameServer(QString serverId, QString name) {
    Json body = Json{{"serverId", serverId}, {"name", name}};
    return discardBody(m_api.post(QStringLiteral("/servers/renameServer"), std::move(body)));
}

QCoro::Task<> ServersApi::reinstallServer(QString serverId) {
    return discardBody(m_api.post(serverPath("/servers/reinstall/", serverId), Json::object()));
}

QCoro::Task<> ServersApi::updateDockerImage(QString serverId, QString dockerImage) {
    Json body = Json{{"serverId", serverId}, {"dockerImage", dockerImage}};
    return discardBody(m_api.post(QStringLiteral("/servers/updateDockerImage"), std::move(body)));
}

QCoro::Task<> ServersApi::updateAutoRenew(QString serverId, bool on) {
    Json body = Json{{"serverId", serverId}, {"autoRenew", on ? 1 : 0}};
    return discardBody(m_api.post(QStringLiteral("/servers/updateAutoRenew"), std::move(body)));
}

QCoro::Task<QList<StartupVariable>> ServersApi::getStartupVariables(QString serverId) {
    return readBody(m_api.get(serverPath("/servers/getStartup/", serverId)), &readStartupVariables);
}

QCoro::Task<> ServersApi::updateStartup(QString serverId, QString key, QString value) {
    Json body = Json{{"serverId", serverId}, {"key", key}, {"value", value}};
    return discardBody(m_api.post(QStringLiteral("/servers/updateStartup"), std::move(body)));
}

QCoro::Task<PaginationResult<WorkshopItem>>
ServersApi::getWorkshopPage(PaginationParams paging, QString searchText, QString serverId) {
    Json query =
        Json{{"serverId", serverId}, {"currentPage", paging.currentPage}, {"pageSize", paging.pageSize}};
    if (!searchText.isEmpty())
        query["searchText"] = searchText;
    return readBody(m_api.get(QStringLiteral("/servers/workshopPage"), std::move(query)),
                    [](const Json& body) {
                        return PaginationResult<WorkshopItem>::fromJson(body, &WorkshopItem::fromJson);
                    });
}

QCoro::Task<> ServersApi::workshopInstalled(QString modId, QString serverId) {
    Json body = Json{{"serverId", serverId}, {"modId", modId}};
    return discardBody(m_api.post(QStringLiteral("/servers/workshopInstalled"), std::move(body)));
}

QCoro::Task<> ServersApi::workshopUnInstalled(QString modId, QString serverId) {
    Json body = Json{{"serverId", serverId}, {"modId", modId}};
    return discardBody(m_api.post(QStringLiteral("/servers/workshopUnInstalled"), std::move(body)));
}

} // namespace orvo
