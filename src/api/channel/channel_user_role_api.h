#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace orvo {

class ApiService;

// The roles of one member of a server.
class ChannelUserRoleApi {
public:
    explicit ChannelUserRoleApi(ApiService& api) : m_api(api) {}

    // Replaces the member's roles by `roleIds`.
    QCoro::Task<> updateUserRoles(QString channelId, QStringList roleIds, QString userId);

private:
    ApiService& m_api;
};

} // namespace orvo
