#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// Do-not-disturb: without a sub-channel id the whole server, with one only that sub-channel.
class ChannelMuteApi {
public:
    explicit ChannelMuteApi(ApiService& api) : m_api(api) {}

    QCoro::Task<> setMute(QString channelId, std::optional<QString> channelSonId = std::nullopt);
    QCoro::Task<> cancelMute(QString channelId, std::optional<QString> channelSonId = std::nullopt);

private:
    ApiService& m_api;
};

} // namespace orvo
