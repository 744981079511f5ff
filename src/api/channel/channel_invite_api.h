#pragma once

#include "models/channel/join_channel_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// Invitations.
class ChannelInviteApi {
public:
    explicit ChannelInviteApi(ApiService& api) : m_api(api) {}

    // Joins the server of an invitation code, link or server id; the code travels as one
    // percent-encoded path segment. A refused join fails with the API client's error (its toast
    // already shown); an answer that is not a join record fails with a type error.
    QCoro::Task<JoinChannelResult> joinChannel(QString code);

    // Where a join leads: "/channel/<id>/<defaultChannel>", both as path segments.
    static QString locationOf(const JoinChannelResult& joined);

private:
    ApiService& m_api;
};

} // namespace orvo
