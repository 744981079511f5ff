#pragma once

#include "models/channel/channel_invite_record.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// Who joined a server with one of its invitation codes.
class ChannelInviteRecordApi {
public:
    explicit ChannelInviteRecordApi(ApiService& api) : m_api(api) {}

    QCoro::Task<PaginationResult<ChannelInviteRecord>>
    getInviteRecordList(QString channelId, QString channelInviteId, PaginationParams pagination);

private:
    ApiService& m_api;
};

} // namespace orvo
