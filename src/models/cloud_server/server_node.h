#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The node that hosts a server, with the highest values a hardware upgrade may reach on it.
struct Node {
    QString id;
    QString name;
    qint64 daemonSFTP = 0; // the SFTP port of the node's daemon
    // Decimal texts: cores, GB of memory, GB of disk, ports, databases, backups.
    QString cpuMax;
    QString memoryMax;
    QString diskMax;
    QString portMax;
    QString dbMax;
    QString backupsMax;

    static Node fromJson(const Json& j);
    Json toJson() const;
    QString toString() const;
};

} // namespace orvo
