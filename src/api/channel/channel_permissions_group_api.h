#pragma once

#include "models/channel/channel_permission_simple_item.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// The permission catalogue, grouped.
class ChannelPermissionsGroupApi {
public:
    explicit ChannelPermissionsGroupApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<ChannelPermissionsGroupSimpleModel>> getPermissionsByGroup();

private:
    ApiService& m_api;
};

} // namespace orvo
