#pragma once

#include "foundation/json.h"
#include "models/cloud_server/cloud_server_command.h"

#include <QList>
#include <QString>

namespace orvo {

// A named group of console shortcuts.
struct CloudServerCommandGroup {
    QString name;
    QList<CloudServerCommand> cloudServerCommands;

    // Both keys are required, and every command's.
    static CloudServerCommandGroup fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
