#include "providers/cloud_server_provider.h"

#include "app/app_context.h"
#include "models/cloud_server/cloud_server.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "services/cloud_server/server_file_uploads.h"

namespace orvo {

namespace {

CloudServerWebSocketService* contextConnections() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerWebSocketService>() : nullptr;
}

ServerFileUploads* contextUploads() {
    return AppContext::hasCurrent() ? AppContext::current().find<ServerFileUploads>() : nullptr;
}

} // namespace

CloudServerProvider::CloudServerProvider() : CloudServerProvider(contextConnections(), contextUploads()) {}

CloudServerProvider::CloudServerProvider(CloudServerWebSocketService* connections, ServerFileUploads* uploads,
                                         QObject* parent)
    : Notifier(parent), m_connections(connections), m_uploads(uploads) {
    if (!m_uploads) {
        m_noUploads = std::make_unique<NoServerFileUploads>();
        m_uploads = m_noUploads.get();
    }
    if (m_connections)
        m_connections->setOnServerUpdated([this](const QString& id) { serverUpdated(id); });
}

CloudServerProvider::~CloudServerProvider() {
    if (m_connections)
        m_connections->setOnServerUpdated({});
}

CloudServerProvider& CloudServerProvider::instance() {
    return AppContext::current().get<CloudServerProvider>();
}

QList<std::shared_ptr<CloudServer>> CloudServerProvider::servers() const {
    return m_connections ? m_connections->servers() : QList<std::shared_ptr<CloudServer>>{};
}

std::shared_ptr<CloudServer> CloudServerProvider::getServerById(const QString& id) const {
    return m_connections ? m_connections->getServerById(id) : nullptr;
}

void CloudServerProvider::setServers(QList<std::shared_ptr<CloudServer>> servers) {
    if (m_connections)
        m_connections->setServers(servers);
    notifyChanged();
}

void CloudServerProvider::setLoading(bool loading) {
    m_loading = loading;
    notifyChanged();
}

void CloudServerProvider::setErrorMessage(const QString& text) {
    m_error = text;
    notifyChanged();
}

void CloudServerProvider::disconnectAll() {
    if (m_connections)
        m_connections->disconnectAll();
}

void CloudServerProvider::resetServers() {
    m_fetches.invalidate();
    if (m_connections)
        m_connections->setServers({});
    m_loading = false;
    m_error.clear();
    notifyChanged();
}

void CloudServerProvider::serverUpdated(const QString& id) {
    emit serverChanged(id);
    notifyChanged();
}

ServerFileUploads& CloudServerProvider::uploads() const {
    return *m_uploads;
}

QCoro::Task<> CloudServerProvider::uploadFiles(QString serverId, QList<PickedFile> files,
                                               std::function<void()> onComplete, QString targetFolder) {
    QCoro::Task<> queued = uploads().uploadFiles(std::move(serverId), std::move(files), std::move(onComplete),
                                                 std::move(targetFolder));
    co_await std::move(queued);
}

void CloudServerProvider::cancelFileUpload(const QString& fileName) {
    uploads().cancelUpload(fileName);
    notifyChanged();
}

void CloudServerProvider::cancelAllFileUploads() {
    uploads().cancelAllUploads();
    notifyChanged();
}

} // namespace orvo
