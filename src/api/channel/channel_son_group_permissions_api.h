#pragma once

#include "api/channel/override_permissions_requests.h"

namespace orvo {

// The permission overrides of one group of sub-channels. It holds nothing but the API client, so each page
// that edits overrides owns one, like every other client.
class ChannelSonGroupPermissionsApi {
public:
    explicit ChannelSonGroupPermissionsApi(ApiService& api)
        : m_requests{api, QStringLiteral("/channelSonGroupPermissions"),
                     QStringLiteral("channelSonGroupId")} {}

    QCoro::Task<QList<ChannelSonGroupPermissionsModel>> getSonPermissions(QString channelSonGroupId) {
        return m_requests.getSonPermissions(channelSonGroupId);
    }
    QCoro::Task<> saveSonPermissions(QString channelSonGroupId, Json entries) {
        return m_requests.saveSonPermissions(channelSonGroupId, std::move(entries));
    }
    QCoro::Task<ChannelSonRoleUserResult>
    getRolesUsers(QString channelSonGroupId, std::optional<QString> keyword, PaginationParams pagination) {
        return m_requests.getRolesUsers(channelSonGroupId, keyword, pagination);
    }

private:
    OverridePermissionsRequests m_requests;
};

} // namespace orvo
