#pragma once

#include "api/channel/override_permissions_requests.h"

namespace orvo {

// The permission overrides of one sub-channel. It holds nothing but the API client, so each page
// that edits overrides owns one, like every other client.
class ChannelSonPermissionsApi {
public:
    explicit ChannelSonPermissionsApi(ApiService& api)
        : m_requests{api, QStringLiteral("/channelSonPermissions"), QStringLiteral("channelSonId")} {}

    QCoro::Task<QList<ChannelSonGroupPermissionsModel>> getSonPermissions(QString channelSonId) {
        return m_requests.getSonPermissions(channelSonId);
    }
    QCoro::Task<> saveSonPermissions(QString channelSonId, Json entries) {
        return m_requests.saveSonPermissions(channelSonId, std::move(entries));
    }
    QCoro::Task<ChannelSonRoleUserResult> getRolesUsers(QString channelSonId, std::optional<QString> keyword,
                                                        PaginationParams pagination) {
        return m_requests.getRolesUsers(channelSonId, keyword, pagination);
    }

private:
    OverridePermissionsRequests m_requests;
};

} // namespace orvo
