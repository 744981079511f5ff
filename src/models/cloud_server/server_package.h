#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// A hardware package offered for one game on one node. "io", "sort" and "state" default to 0,
// "db", "backups" and the times may be absent; every other key is required, and a present value
// of another kind fails the read.
struct ServerPackage {
    QString id;
    QString title;
    QString cpuModel;
    qint64 cpu = 0;    // hundredths of a core
    qint64 memory = 0; // MB
    qint64 disk = 0;   // MB
    qint64 io = 0;
    qint64 port = 0;
    std::optional<qint64> db;
    std::optional<qint64> backups;
    QString proposal;
    qint64 nodeId = 0;
    qint64 nestId = 0;
    qint64 sort = 0;
    qint64 state = 0;
    std::optional<QString> createTime;
    std::optional<QString> updateTime;

    static ServerPackage fromJson(const Json& j);
    // All seventeen keys; absent optional ones as null.
    Json toJson() const;
};

} // namespace orvo
