#pragma once

#include "models/channel/channel_son.h"
#include "models/channel/channel_son_assistance.h"
#include "models/channel/channel_son_list_item.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// Sub-channels. Every failure of the API client reaches the caller, and so does a type error for
// a body of another shape than the one read.
class ChannelSonApi {
public:
    explicit ChannelSonApi(ApiService& api) : m_api(api) {}

    QCoro::Task<channel::ChannelSon> getChannelSon(QString channelId, QString channelSonId);
    // The server's text sub-channels; an empty list when the answer has no body.
    QCoro::Task<QList<ChannelSonListItem>> getChannelSonList(QString channelId);
    QCoro::Task<ChannelSonAssistance> getSonAssistance(QString channelSonId);
    QCoro::Task<> saveSonAssistance(QString channelSonId, std::optional<QString> description, QString name);
    // The sub-channel to open next, or none.
    QCoro::Task<std::optional<QString>> deleteChannelSon(QString channelId, QString channelSonId);

private:
    ApiService& m_api;
};

} // namespace orvo
