#pragma once

#include "models/channel/channel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// Groups of a server's tree, and creating sub-channels in them. Every failure of the API client
// reaches the caller, and so does a type error for a body of another shape than the one read.
class ChannelSonGroupApi {
public:
    explicit ChannelSonGroupApi(ApiService& api) : m_api(api) {}

    QCoro::Task<> createGroup(QString channelId, QString name);
    // `type` is "text" or "voice"; the description is always sent as null.
    QCoro::Task<> createChannelSon(QString channelId, QString groupId, QString name, QString type);
    // The sub-channel to open next, or none.
    QCoro::Task<std::optional<QString>> deleteGroup(QString channelId, QString channelSonGroupId);
    QCoro::Task<> saveGroupAssistance(QString channelSonGroupId, QString name);
    // The server's groups with their sub-channels; an empty list unless the body is a list.
    QCoro::Task<QList<ChannelGroup>> getGroupTree(QString channelId);

private:
    ApiService& m_api;
};

} // namespace orvo
