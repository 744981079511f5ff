#include "services/platform/platform_service.h"

#include "app/app_context.h"

namespace orvo {

PlatformService& PlatformService::instance() {
    return AppContext::current().get<PlatformService>();
}

} // namespace orvo
