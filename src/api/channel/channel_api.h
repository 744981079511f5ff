#pragma once

#include "models/channel/channel.h"
#include "models/channel/channel_info.h"
#include "models/channel/channel_permission.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;
class ChannelRepository;

// Channel servers. Every failure of the API client reaches the caller, and so does a type error
// for a body of another shape than the one read. The two loads of servers write what they read
// through the local cache; its failures are only printed.
class ChannelApi {
public:
    // Writes through the context's cache.
    explicit ChannelApi(ApiService& api) : m_api(api) {}
    ChannelApi(ApiService& api, ChannelRepository& cache) : m_api(api), m_cache(&cache) {}

    // The signed-in user's joined servers, in the backend's order.
    QCoro::Task<QList<Channel>> getChannelList();
    // One server with its tree; none when the answer has no body.
    QCoro::Task<std::optional<Channel>> getChannel(QString channelId);
    // The user's powers in a server; none when the answer has no body.
    QCoro::Task<std::optional<ChannelPermission>> getChannelPermissions(QString channelId);
    // The server as its settings see it.
    QCoro::Task<ChannelInfo> getChannelInfo(QString channelId);

    QCoro::Task<> createChannel(QString channelTemplateId, QString icon, QString name);
    QCoro::Task<> updateChannelInfo(std::optional<QString> background,
                                    std::optional<QString> backgroundColorId, QString channelId,
                                    std::optional<QString> icon, std::optional<QString> introduce,
                                    std::optional<QString> name);
    QCoro::Task<> updateDefaultNotice(QString channelId, QString defaultNotice);
    QCoro::Task<> updateDefaultWelcomeChannel(QString channelId, QString defaultWelcomeChannel);
    QCoro::Task<> updateDefaultChannel(QString channelId, QString defaultChannel);
    QCoro::Task<> updateChannelIsPublic(QString channelId, bool isPublic);
    // The server's whole tree in its new order: every group with its sub-channels nested.
    QCoro::Task<> updateChannelGroupSort(QList<ChannelGroup> channelGroups, QString channelId);
    QCoro::Task<> exitChannel(QString channelId);
    QCoro::Task<> deleteChannel(QString channelId);

private:
    ApiService& m_api;
    ChannelRepository* m_cache = nullptr; // none: the context's
};

} // namespace orvo
