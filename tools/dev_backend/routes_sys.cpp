#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

void registerSysRoutes(DevBackend& backend) { Q_UNUSED(backend); }

} // namespace orvo::dev
