#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

void registerSysRoutes(DevBackend& backend) {
    // The running version is always the newest one here.
    backend.api("GET", "/sysVersion/checkUpdate", [](const DevRequest& r) {
        Json result = Json::object();
        result["isUpdate"] = false;
        result["targetVersion"] = r.queryValue(QStringLiteral("appVersion"));
        return ok(result);
    });
}

} // namespace orvo::dev
