#pragma once

#include "models/channel/channel_hot_channel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// The servers the service recommends. Failures of the API client reach the caller.
class ChannelHotApi {
public:
    explicit ChannelHotApi(ApiService& api) : m_api(api) {}

    // With "keyword" only when one is given; an empty list unless the body is a list.
    QCoro::Task<QList<ChannelHotChannel>> getHotChannels(std::optional<QString> keyword);

private:
    ApiService& m_api;
};

} // namespace orvo
