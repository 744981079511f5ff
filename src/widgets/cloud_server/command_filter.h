#pragma once

#include "models/cloud_server/cloud_server_command_group.h"

#include <QList>
#include <QString>

namespace orvo {

// The shortcut panel's groups for a query (already lower-cased): all of them, empty ones too,
// for an empty query; else in each group the commands whose command or description contains the
// query regardless of case, and only the groups left with any.
QList<CloudServerCommandGroup> filteredCommandGroups(const QList<CloudServerCommandGroup>& groups,
                                                     const QString& query);
bool hasAnyCommands(const QList<CloudServerCommandGroup>& groups);

} // namespace orvo
