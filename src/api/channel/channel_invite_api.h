#pragma once

#include "models/channel/channel_invite.h"
#include "models/channel/channel_invite_info.h"
#include "models/channel/join_channel_result.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// Invitations: the codes of a server, what lies behind a code, joining by one and sending one
// into a friend's conversation. Codes and ids travel as single percent-encoded path segments;
// failures are the API client's, unchanged.
class ChannelInviteApi {
public:
    static constexpr qint64 kInviteListPageSize = 20;

    explicit ChannelInviteApi(ApiService& api) : m_api(api) {}

    // Joins the server of an invitation code, link or server id. A refused join fails with the
    // API client's error (its toast already shown); an answer that is not a join record fails
    // with a type error.
    QCoro::Task<JoinChannelResult> joinChannel(QString code);
    // The public information behind a code; every key of it is required.
    QCoro::Task<ChannelInviteInfo> getInviteInfo(QString code);
    // The code the service holds for the server and sub-channel (which may be empty): the answer
    // object as it came, with "inviteCode" and "expireTime".
    QCoro::Task<Json> getInviteCode(QString channelId, QString channelSonId);
    // One page of the server's codes; `status` is "all", "normal" or "disabled"; an empty keyword
    // is not sent.
    QCoro::Task<PaginationResult<ChannelInvite>> getInviteList(QString channelId, qint64 page,
                                                               QString keyword, QString status);
    QCoro::Task<> disableInviteCode(QString channelId, QString inviteId);
    // The service writes the invitation into the conversation `sessionId`.
    QCoro::Task<> sendInvite(QString channelId, QString channelSonId, QString sessionId);

    // Where a join leads: "/channel/<id>/<defaultChannel>", both as path segments.
    static QString locationOf(const JoinChannelResult& joined);

private:
    ApiService& m_api;
};

} // namespace orvo
