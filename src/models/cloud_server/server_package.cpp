#include "models/cloud_server/server_package.h"

namespace orvo {

ServerPackage ServerPackage::fromJson(const Json& j) {
    ServerPackage p;
    p.id = requireString(j, "id");
    p.title = requireString(j, "title");
    p.cpuModel = requireString(j, "cpuModel");
    p.cpu = requireInt(j, "cpu");
    p.memory = requireInt(j, "memory");
    p.disk = requireInt(j, "disk");
    p.io = readInt(j, "io");
    p.port = requireInt(j, "port");
    p.db = readOptInt(j, "db");
    p.backups = readOptInt(j, "backups");
    p.proposal = requireString(j, "proposal");
    p.nodeId = requireInt(j, "nodeId");
    p.nestId = requireInt(j, "nestId");
    p.sort = readInt(j, "sort");
    p.state = readInt(j, "state");
    p.createTime = readOptString(j, "createTime");
    p.updateTime = readOptString(j, "updateTime");
    return p;
}

Json ServerPackage::toJson() const {
    return Json{{"id", id},
                {"title", title},
                {"cpuModel", cpuModel},
                {"cpu", cpu},
                {"memory", memory},
                {"disk", disk},
                {"io", io},
                {"port", port},
                {"db", jsonOrNull(db)},
                {"backups", jsonOrNull(backups)},
                {"proposal", proposal},
                {"nodeId", nodeId},
                {"nestId", nestId},
                {"sort", sort},
                {"state", state},
                {"createTime", jsonOrNull(createTime)},
                {"updateTime", jsonOrNull(updateTime)}};
}

} // namespace orvo
