#include "dev_backend.h"
#include "dev_daemon.h"

namespace orvo::dev {

namespace {

QString serverIdOf(const DevRequest& r) {
    return readString(r.json(), "serverId");
}

} // namespace

void registerDaemonRoutes(DevBackend& backend, DevDaemon& daemon) {
    backend.api(
        "GET", "/servers/getWebsocket/:id", backend.signedIn([&daemon](const DevRequest& r, const QString&) {
            if (std::optional<Json> info = daemon.connectionInfo(r.params.value(QStringLiteral("id"))))
                return ok(*info);
            return fail(500, QStringLiteral("服务器不存在或已过期"));
        }));
    backend.control("POST", "/dev/daemon/drop", [&daemon](const DevRequest& r) {
        return daemon.drop(serverIdOf(r)) ? ok() : fail(404, QStringLiteral("没有这台服务器的守护进程"));
    });
    backend.control("POST", "/dev/daemon/unreachable", [&daemon](const DevRequest& r) {
        return daemon.makeUnreachable(serverIdOf(r)) ? ok()
                                                     : fail(404, QStringLiteral("没有这台服务器的守护进程"));
    });
    backend.control("POST", "/dev/daemon/flood", [&daemon](const DevRequest& r) {
        const qint64 bytes = lenientInt(r.json(), "bytes");
        if (bytes <= 0)
            return fail(400, QStringLiteral("bytes 必须是正数"));
        return daemon.flood(serverIdOf(r), bytes) ? ok()
                                                  : fail(404, QStringLiteral("没有这台服务器的守护进程"));
    });
}

} // namespace orvo::dev
