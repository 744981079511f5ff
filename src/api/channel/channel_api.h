#pragma once

#include "models/channel/channel.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// Channel servers.
class ChannelApi {
public:
    explicit ChannelApi(ApiService& api) : m_api(api) {}

    // The signed-in user's joined servers, in the backend's order. A body that is not a list, or
    // an element that cannot be read, fails the call with a type error.
    QCoro::Task<QList<Channel>> getChannelList();

private:
    ApiService& m_api;
};

} // namespace orvo
