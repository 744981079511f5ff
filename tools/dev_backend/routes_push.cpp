#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

void registerPushRoutes(DevBackend& backend) {
    // POST /dev/push-demo {"kind", …}: each area adds its kinds (DevBackend::addPushDemo); the
    // conversation area's "chat" and "session_unread" write into a seeded conversation.
    backend.control("POST", "/dev/push-demo", [&backend](const DevRequest& r) {
        const QString kind = readString(r.json(), "kind");
        if (const DevHandler* handler = backend.pushDemo(kind))
            return (*handler)(r);
        return fail(400, QStringLiteral("kind 只能是 ") + backend.pushDemoKinds().join(QStringLiteral("、")));
    });
}

} // namespace orvo::dev
