#include "utils/channel_chat_service.h"

namespace orvo {

QCoro::Task<> ChannelChatService::sendMessage(QString channelSonId, Json ops, ChatSendSteps::Show onLocal,
                                              ChatSendSteps::Show onUpdate) {
    ChannelSonRecordApi* records = &m_records;
    ChatSendSteps::Post post = [records](QString targetId, QString content, QString type) {
        return records->sendMessage(std::move(targetId), std::move(content), std::move(type));
    };
    return ChatSendSteps::send(std::move(channelSonId), std::move(ops), std::move(onLocal),
                               std::move(onUpdate), std::move(post));
}

} // namespace orvo
