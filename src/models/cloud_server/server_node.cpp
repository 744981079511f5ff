#include "models/cloud_server/server_node.h"

namespace orvo {

Node Node::fromJson(const Json& j) {
    Node n;
    n.id = lenientString(j, "id");
    n.name = lenientString(j, "name");
    n.daemonSFTP = lenientInt(j, "daemonSFTP");
    n.cpuMax = lenientString(j, "cpuMax");
    n.memoryMax = lenientString(j, "memoryMax");
    n.diskMax = lenientString(j, "diskMax");
    n.portMax = lenientString(j, "portMax");
    n.dbMax = lenientString(j, "dbMax");
    n.backupsMax = lenientString(j, "backupsMax");
    return n;
}

Json Node::toJson() const {
    return Json{{"id", id},           {"name", name},           {"daemonSFTP", daemonSFTP},
                {"cpuMax", cpuMax},   {"memoryMax", memoryMax}, {"diskMax", diskMax},
                {"portMax", portMax}, {"dbMax", dbMax},         {"backupsMax", backupsMax}};
}

QString Node::toString() const {
    return QStringLiteral("Node(id: %1, name: %2, daemonSFTP: %3, cpuMax: %4, memoryMax: %5, diskMax: %6, "
                          "portMax: %7, dbMax: %8, backupsMax: %9)")
        .arg(id, name, QString::number(daemonSFTP), cpuMax, memoryMax, diskMax, portMax, dbMax, backupsMax);
}

} // namespace orvo
