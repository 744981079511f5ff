#pragma once

#include "models/cloud_server/cloud_server_command_group.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class ApiService;

// The console's shortcut-command tree of a server.
class CloudServerCommandGroupApi {
public:
    explicit CloudServerCommandGroupApi(ApiService& api) : m_api(api) {}

    // In the backend's order; a group or command missing a key fails the whole tree.
    QCoro::Task<QList<CloudServerCommandGroup>> getCommandTree(QString serverId);

private:
    ApiService& m_api;
};

} // namespace orvo
