#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// Clears unread counts on the server; callers clear their local counts themselves.
class ChannelUnreadApi {
public:
    explicit ChannelUnreadApi(ApiService& api) : m_api(api) {}

    QCoro::Task<> clearChannelUnread(QString channelId);
    QCoro::Task<> clearChannelSonUnread(QString channelId, QString channelSonId);

private:
    ApiService& m_api;
};

} // namespace orvo
