#include "demo_hosting.h"
#include "demo_media.h"
#include "dev_backend.h"
#include "dev_routes.h"
#include "fake_hosting.h"
#include "file_upload_routes.h"
#include "paced_upload_listener.h"

#include <memory>

namespace orvo::dev {

namespace {

struct HostingState {
    SystemClock clock;
    FakeHosting hosting{clock};
};

} // namespace

QStringList registerHostingRoutes(DevBackend& backend) {
    auto state = std::make_shared<HostingState>();
    addDemoServers(state->hosting, [] {
        const auto picture = drawDemoMedia(QStringLiteral("server-banner"), QStringLiteral("srv-1001.png"));
        return picture ? picture->bytes : QByteArray();
    });
    // While POST "/dev/slow" slows "/dev/signed/upload", uploads go to a listener that reads
    // their bodies at that rate, so progress and cancelling can be watched.
    auto* paced = new PacedUploadListener(
        [&backend] { return backend.slowRate(QStringLiteral("/dev/signed/upload")); },
        [&backend](const DevRequest& r) { return backend.signedAddresses().resolve(r); }, kMaxUploadBodyBytes,
        &backend);
    addFileUploadRoutes(state->hosting, backend.signedAddresses(),
                        [&backend, paced]() -> std::optional<quint16> {
                            if (backend.slowRate(QStringLiteral("/dev/signed/upload")) > 0)
                                return paced->port();
                            return std::nullopt;
                        });
    for (const DevRoute& route : state->hosting.apiRoutes())
        backend.api(route.method, route.pattern,
                    backend.signedIn([state, handler = route.handler](const DevRequest& r, const QString&) {
                        return handler(r);
                    }));
    for (const DevRoute& route : state->hosting.controlRoutes())
        backend.control(route.method, route.pattern,
                        [state, handler = route.handler](const DevRequest& r) { return handler(r); });

    QStringList lines;
    for (const QString& id : state->hosting.serverIds()) {
        const FakeFileTree& tree = *state->hosting.tree(id);
        const double kib = double(tree.totalSize()) / 1024;
        const QString size = kib < 1024 ? QStringLiteral("%1 KB").arg(kib, 0, 'f', 1)
                                        : QStringLiteral("%1 MB").arg(kib / 1024, 0, 'f', 1);
        lines << QStringLiteral("orvo-dev-backend: hosted server %1: %2 files, %3")
                     .arg(id)
                     .arg(tree.fileCount())
                     .arg(size);
    }
    return lines;
}

} // namespace orvo::dev
