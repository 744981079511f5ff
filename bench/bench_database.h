#pragma once

#include "app/app_context.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"

#include <memory>

namespace orvo::bench {

// The desktop database of one fixed signed-in session (user 10001), provided to `context`. The
// caller initialises the service once the repositories over the provider exist.
struct SessionDatabase {
    DatabaseServiceDesktop& service;
    DatabaseProvider& provider;
};

inline SessionDatabase provideSessionDatabase(AppContext& context) {
    auto service = std::make_unique<DatabaseServiceDesktop>(context);
    service->setSessionSource(SessionSource::fixed(QStringLiteral("t"), QStringLiteral("10001")));
    DatabaseServiceDesktop& db = *service;
    auto& provider =
        context.provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::move(service)));
    return {db, provider};
}

} // namespace orvo::bench
