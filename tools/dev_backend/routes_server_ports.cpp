#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QHash>
#include <QList>
#include <memory>

namespace orvo::dev {

namespace {

struct DevPort {
    qint64 id;
    QString ipAlias;
    qint64 port;
    std::optional<QString> notes;
};

// The ports of every seeded server: two to four each, the server's own allocation first and
// default, some with notes. Notes and the default live as long as the backend runs.
struct PortState {
    QHash<QString, QList<DevPort>> ports;
    QHash<QString, qint64> primary;

    PortState() {
        const char* const notes[] = {"主端口", nullptr, "语音服务", nullptr};
        for (const Json& server : devServerList()) {
            const QString id = readString(server, "id");
            const Json& allocation = server.at("allocation");
            const qint64 first = readInt(allocation, "id");
            const QString host = readString(allocation, "ipAlias");
            const qint64 base = readInt(allocation, "port");
            const int count = std::clamp(int(readInt(server, "allocationLimit", 2)), 2, 4);
            QList<DevPort> list;
            for (int k = 0; k < count; ++k) {
                const char* note = notes[(k + ports.size()) % 4];
                list.push_back({first * 10 + k, host, base + k,
                                note ? std::optional(QString::fromUtf8(note)) : std::nullopt});
            }
            ports.insert(id, list);
            primary.insert(id, list.first().id);
        }
    }

    DevPort* find(const QString& serverId, qint64 portId) {
        auto it = ports.find(serverId);
        if (it == ports.end())
            return nullptr;
        for (DevPort& p : *it)
            if (p.id == portId)
                return &p;
        return nullptr;
    }
};

} // namespace

void registerServerPortRoutes(DevBackend& backend) {
    auto state = std::make_shared<PortState>();
    backend.api("GET", "/servers/getNetWorks/:id",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    if (!state->ports.contains(id))
                        return fail(404, QStringLiteral("服务器不存在"));
                    Json list = Json::array();
                    for (const DevPort& p : state->ports.value(id)) {
                        Json j{{"id", p.id},
                               {"ipAlias", p.ipAlias},
                               {"port", p.port},
                               {"isDefault", p.id == state->primary.value(id)}};
                        j["notes"] = p.notes ? Json(*p.notes) : Json(nullptr);
                        list.push_back(j);
                    }
                    return ok(list);
                }));
    backend.api("POST", "/servers/netWorks/setNote",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    DevPort* port = state->find(readString(body, "serverId"), readInt(body, "networkId"));
                    if (!port)
                        return fail(404, QStringLiteral("端口不存在"));
                    port->notes = readString(body, "notes");
                    return ok();
                }));
    backend.api("POST", "/servers/netWorks/primary",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const QString serverId = readString(body, "serverId");
                    const qint64 portId = readInt(body, "networkId");
                    if (!state->find(serverId, portId))
                        return fail(404, QStringLiteral("端口不存在"));
                    state->primary.insert(serverId, portId);
                    return ok();
                }));
}

} // namespace orvo::dev
