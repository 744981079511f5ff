#include "models/chat/chat_message.h"

#include "foundation/iso_time.h"

namespace orvo {

ChatMessage ChatMessage::copyWith(const Changes& changes) const {
    ChatMessage copy = *this;
    if (changes.content)
        copy.content = *changes.content;
    if (changes.errorMsg)
        copy.errorMsg = *changes.errorMsg;
    if (changes.loading)
        copy.loading = *changes.loading;
    return copy;
}

Json ChatMessage::toJson() const {
    Json items = Json::array();
    for (const ChatMessageContent& item : messages)
        items.push_back(item.toJson());
    return Json{{"id", id},
                {"senderId", senderId},
                {"senderName", senderName},
                {"headPortrait", headPortrait ? Json(*headPortrait) : Json(nullptr)},
                {"content", content},
                {"createTime", formatIsoDateTime(createTime)},
                {"type", type},
                {"userId", userId},
                {"nickname", nickname},
                {"messages", std::move(items)},
                {"loading", loading},
                {"errorMsg", errorMsg}};
}

} // namespace orvo
