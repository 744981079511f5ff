#include "widgets/channel/permission_override_level.h"

#include "api/channel/channel_son_group_permissions_api.h"
#include "api/channel/channel_son_permissions_api.h"
#include "widgets/channel/override_texts.h"

namespace orvo {

namespace t = override_texts;

namespace {

// The client lives in the coroutine frame for as long as its request runs.
template <class Api>
QCoro::Task<QList<ChannelSonGroupPermissionsModel>> loadWith(ApiService& api, QString id) {
    Api client(api);
    QCoro::Task<QList<ChannelSonGroupPermissionsModel>> request = client.getSonPermissions(id);
    co_return co_await std::move(request);
}

template <class Api> QCoro::Task<> saveWith(ApiService& api, QString id, Json body) {
    Api client(api);
    QCoro::Task<> request = client.saveSonPermissions(id, std::move(body));
    co_await std::move(request);
}

} // namespace

PermissionOverrideLevel PermissionOverrideLevel::channelSon() {
    return {t::kChannelTitle,
            t::kChannelSubtitle,
            t::kSonChannel,
            false,
            &loadWith<ChannelSonPermissionsApi>,
            &saveWith<ChannelSonPermissionsApi>};
}

PermissionOverrideLevel PermissionOverrideLevel::group() {
    return {t::kGroupTitle,
            t::kGroupSubtitle,
            t::kSonGroup,
            true,
            &loadWith<ChannelSonGroupPermissionsApi>,
            &saveWith<ChannelSonGroupPermissionsApi>};
}

} // namespace orvo
