#include "widgets/cloud_server/command_filter.h"

namespace orvo {

QList<CloudServerCommandGroup> filteredCommandGroups(const QList<CloudServerCommandGroup>& groups,
                                                     const QString& query) {
    if (query.isEmpty())
        return groups;
    QList<CloudServerCommandGroup> out;
    for (const CloudServerCommandGroup& group : groups) {
        CloudServerCommandGroup kept{group.name, {}};
        for (const CloudServerCommand& c : group.cloudServerCommands)
            if (c.command.toLower().contains(query) || c.introduce.toLower().contains(query))
                kept.cloudServerCommands.append(c);
        if (!kept.cloudServerCommands.isEmpty())
            out.append(std::move(kept));
    }
    return out;
}

bool hasAnyCommands(const QList<CloudServerCommandGroup>& groups) {
    for (const CloudServerCommandGroup& group : groups)
        if (!group.cloudServerCommands.isEmpty())
            return true;
    return false;
}

} // namespace orvo
