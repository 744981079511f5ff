#include "providers/cloud_server_provider.h"

#include "app/app_context.h"
#include "services/cloud_server/cloud_server_websocket_service.h"

namespace orvo {

CloudServerProvider::CloudServerProvider(QObject* parent) : Notifier(parent) {}
CloudServerProvider::~CloudServerProvider() = default;

CloudServerProvider& CloudServerProvider::instance() {
    return AppContext::current().get<CloudServerProvider>();
}

namespace {

CloudServerWebSocketService* connections() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerWebSocketService>() : nullptr;
}

} // namespace

void CloudServerProvider::disconnectAll() {
    if (auto* service = connections())
        service->disconnectAll();
}

void CloudServerProvider::resetServers() {
    if (auto* service = connections())
        service->setServers({});
    m_loading = false;
    m_error.clear();
    notifyChanged();
}

} // namespace orvo
