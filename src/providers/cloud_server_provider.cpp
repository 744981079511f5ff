#include "providers/cloud_server_provider.h"

#include "app/app_context.h"

namespace orvo {

CloudServerProvider::CloudServerProvider(QObject* parent) : Notifier(parent) {}
CloudServerProvider::~CloudServerProvider() = default;

CloudServerProvider& CloudServerProvider::instance() {
    return AppContext::current().get<CloudServerProvider>();
}

// No server list or daemon connection exists yet; the hosted-server work fills these in.
void CloudServerProvider::disconnectAll() {}

void CloudServerProvider::resetServers() {
    m_loading = false;
    m_error.clear();
    notifyChanged();
}

} // namespace orvo
