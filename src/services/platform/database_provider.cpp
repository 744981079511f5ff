#include "services/platform/database_provider.h"

#include "app/app_context.h"
#include "services/platform/desktop/database_service_desktop.h"

namespace orvo {

DatabaseProvider::DatabaseProvider(AppContext& context) : m_context(&context) {}

DatabaseProvider::DatabaseProvider(std::unique_ptr<DatabaseService> service)
    : m_service(std::move(service)) {}

DatabaseProvider::~DatabaseProvider() = default;

DatabaseProvider& DatabaseProvider::instance() {
    return AppContext::current().get<DatabaseProvider>();
}

DatabaseService& DatabaseProvider::service() {
    if (!m_service)
        m_service = std::make_unique<DatabaseServiceDesktop>(*m_context);
    return *m_service;
}

} // namespace orvo
