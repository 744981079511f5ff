#include "models/cloud_server/cloud_server_command_group.h"

namespace orvo {

CloudServerCommandGroup CloudServerCommandGroup::fromJson(const Json& j) {
    CloudServerCommandGroup g;
    g.name = requireString(j, "name");
    for (const Json& command : requireArray(j, "cloudServerCommands"))
        g.cloudServerCommands.append(CloudServerCommand::fromJson(command));
    return g;
}

Json CloudServerCommandGroup::toJson() const {
    Json commands = Json::array();
    for (const CloudServerCommand& c : cloudServerCommands)
        commands.push_back(c.toJson());
    return Json{{"name", name}, {"cloudServerCommands", commands}};
}

} // namespace orvo
