#pragma once

#include "models/channel/channel_user.h"
#include "models/channel/channel_user_setting.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// A server's members. Every failure of the API client reaches the caller; an answer that is not
// an object, or any record in it missing a required key, fails the whole call.
class ChannelUserApi {
public:
    static constexpr qint64 kMemberPageSize = 50;
    static constexpr qint64 kSettingPageSize = 20;

    explicit ChannelUserApi(ApiService& api) : m_api(api) {}

    // One page of the member panel (pages from 1).
    QCoro::Task<ChannelUserResponse> getChannelUser(QString channelId, qint64 currentPage);
    // One page of the member settings list, filtered by role and keyword when they are given.
    QCoro::Task<ChannelUserSettingResponse> getChannelUserBySetting(QString channelId,
                                                                    std::optional<QString> channelRoleId,
                                                                    qint64 currentPage,
                                                                    std::optional<QString> keyword);
    // Removes the member; `channelUserId` is the membership id, not the user id.
    QCoro::Task<> kickChannelUser(QString channelId, QString channelUserId);

private:
    ApiService& m_api;
};

} // namespace orvo
