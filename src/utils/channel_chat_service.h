#pragma once

#include "api/channel/channel_son_record_api.h"
#include "utils/chat_send_steps.h"

namespace orvo {

// The sender of a text sub-channel: the optimistic send steps with the sub-channel's POST.
class ChannelChatService {
public:
    explicit ChannelChatService(ApiService& api) : m_records(api) {}

    // Without a signed-in user nothing is shown and nothing is sent. Nothing escapes.
    QCoro::Task<> sendMessage(QString channelSonId, Json ops, ChatSendSteps::Show onLocal,
                              ChatSendSteps::Show onUpdate);

private:
    ChannelSonRecordApi m_records;
};

} // namespace orvo
