#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

// The version check and the installer download live in routes_update.cpp.
void registerSysRoutes(DevBackend& backend) {
    Q_UNUSED(backend);
}

} // namespace orvo::dev
