#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

void registerFileRoutes(DevBackend& backend) { Q_UNUSED(backend); }

} // namespace orvo::dev
