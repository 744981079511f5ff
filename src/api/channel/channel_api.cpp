#include "api/channel/channel_api.h"

#include "api/user/answer_body.h"
#include "app/app_context.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/url_encoding.h"
#include "repositories/channel_repository.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<Channel> readChannels(const Json& body) {
    if (!body.is_array())
        throw JsonError("body", std::string("the channel list should be a list but is ") + body.type_name());
    QList<Channel> channels;
    channels.reserve(qsizetype(body.size()));
    for (const Json& element : body)
        channels.append(Channel::fromJson(element));
    return channels;
}

std::optional<Channel> readChannel(const Json& body) {
    if (carriesNoData(body))
        return std::nullopt;
    return Channel::fromJson(body);
}

std::optional<ChannelPermission> readPermission(const Json& body) {
    if (carriesNoData(body))
        return std::nullopt;
    return ChannelPermission::fromJson(requireBodyObject(body, "the permissions"));
}

Json channelBody(const QString& channelId, const char* key, const Json& value) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body[key] = value;
    return body;
}

ChannelRepository& cacheOf(ChannelRepository* cache) {
    return cache ? *cache : ChannelRepository::instance();
}

QCoro::Task<QList<Channel>> loadList(ApiService& api, ChannelRepository* cache) {
    // An answer that arrives in another session (after a sign-out, or under the next user)
    // belongs to nobody's cache.
    const SessionIdentity& session = AppContext::current().session();
    const SessionIdentity::Ticket ticket = session.ticket();
    QCoro::Task<Json> call = api.get(QStringLiteral("/channel/getChannelList"));
    const Json body = co_await std::move(call);
    QList<Channel> channels = readChannels(body);
    if (session.isCurrent(ticket)) {
        try {
            QCoro::Task<> save = cacheOf(cache).saveChannels(channels);
            co_await std::move(save);
        } catch (const std::exception& e) {
            diag(QStringLiteral("保存频道列表到本地数据库失败: ") + QString::fromUtf8(e.what()));
        }
    }
    co_return channels;
}

QCoro::Task<std::optional<Channel>> loadOne(ApiService& api, ChannelRepository* cache, QString channelId) {
    const SessionIdentity& session = AppContext::current().session();
    const SessionIdentity::Ticket ticket = session.ticket();
    QCoro::Task<Json> call = api.get(QStringLiteral("/channel/getChannel/") + apiPathSegment(channelId));
    const Json body = co_await std::move(call);
    std::optional<Channel> channel = readChannel(body);
    if (channel && session.isCurrent(ticket)) {
        try {
            QCoro::Task<> save = cacheOf(cache).saveChannel(*channel);
            co_await std::move(save);
        } catch (const std::exception& e) {
            diag(QStringLiteral("保存频道详情到本地数据库失败: ") + QString::fromUtf8(e.what()));
        }
    }
    co_return channel;
}

QCoro::Task<ChannelInfo> loadInfo(QCoro::Task<Json> call, QDateTime now) {
    const Json body = co_await std::move(call);
    co_return ChannelInfo::fromJson(body, now);
}

} // namespace

// The loads below copy what they need, so a client may go before its call has ended.
QCoro::Task<QList<Channel>> ChannelApi::getChannelList() {
    return loadList(m_api, m_cache);
}

QCoro::Task<std::optional<Channel>> ChannelApi::getChannel(QString channelId) {
    return loadOne(m_api, m_cache, std::move(channelId));
}

QCoro::Task<std::optional<ChannelPermission>> ChannelApi::getChannelPermissions(QString channelId) {
    return readBody(m_api.get(QStringLiteral("/channel/getChannelPermissions/") + apiPathSegment(channelId)),
                    &readPermission);
}

QCoro::Task<ChannelInfo> ChannelApi::getChannelInfo(QString channelId) {
    return loadInfo(m_api.get(QStringLiteral("/channel/getChannelInfo/") + apiPathSegment(channelId)),
                    AppContext::current().clock().now());
}

QCoro::Task<> ChannelApi::createChannel(QString channelTemplateId, QString icon, QString name) {
    Json body = Json::object();
    body["channelTemplateId"] = channelTemplateId;
    body["name"] = name;
    body["icon"] = icon;
    return discardBody(m_api.post(QStringLiteral("/channel/createChannel"), std::move(body)));
}

QCoro::Task<> ChannelApi::updateChannelInfo(std::optional<QString> background,
                                            std::optional<QString> backgroundColorId, QString channelId,
                                            std::optional<QString> icon, std::optional<QString> introduce,
                                            std::optional<QString> name) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["name"] = jsonOrNull(name);
    body["icon"] = jsonOrNull(icon);
    body["background"] = jsonOrNull(background);
    body["introduce"] = jsonOrNull(introduce);
    body["backgroundColorId"] = jsonOrNull(backgroundColorId);
    return discardBody(m_api.post(QStringLiteral("/channel/updateChannel"), std::move(body)));
}

QCoro::Task<> ChannelApi::updateDefaultNotice(QString channelId, QString defaultNotice) {
    return discardBody(m_api.post(QStringLiteral("/channel/updateDefault"),
                                  channelBody(channelId, "defaultNotice", defaultNotice)));
}

QCoro::Task<> ChannelApi::updateDefaultWelcomeChannel(QString channelId, QString defaultWelcomeChannel) {
    return discardBody(m_api.post(QStringLiteral("/channel/updateDefaultWelcomeChannel"),
                                  channelBody(channelId, "defaultWelcomeChannel", defaultWelcomeChannel)));
}

QCoro::Task<> ChannelApi::updateDefaultChannel(QString channelId, QString defaultChannel) {
    return discardBody(m_api.post(QStringLiteral("/channel/updateDefaultChannel"),
                                  channelBody(channelId, "defaultChannel", defaultChannel)));
}

QCoro::Task<> ChannelApi::updateChannelIsPublic(QString channelId, bool isPublic) {
    return discardBody(
        m_api.post(QStringLiteral("/channel/updateIsPublic"), channelBody(channelId, "isPublic", isPublic)));
}

QCoro::Task<> ChannelApi::updateChannelGroupSort(QList<ChannelGroup> channelGroups, QString channelId) {
    Json groups = Json::array();
    for (const ChannelGroup& group : channelGroups)
        groups.push_back(group.toJson());
    return discardBody(m_api.post(QStringLiteral("/channel/channelGroupSort"),
                                  channelBody(channelId, "channelGroups", groups)));
}

QCoro::Task<> ChannelApi::exitChannel(QString channelId) {
    return discardBody(m_api.post(QStringLiteral("/channel/exitChannel/") + apiPathSegment(channelId)));
}

QCoro::Task<> ChannelApi::deleteChannel(QString channelId) {
    return discardBody(m_api.post(QStringLiteral("/channel/deleteChannel/") + apiPathSegment(channelId)));
}

} // namespace orvo
