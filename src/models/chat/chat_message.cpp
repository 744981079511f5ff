#include "models/chat/chat_message.h"

#include "foundation/iso_time.h"

namespace orvo {

ChatMessage::ChatMessage() : d(std::make_shared<const Data>()) {}

ChatMessage::ChatMessage(QString id, QString senderId, QString senderName,
                         std::optional<QString> headPortrait, QString content, QDateTime createTime,
                         QString type, QString userId, QString nickname, QList<ChatMessageContent> messages,
                         bool loading, QString errorMsg) {
    const QDate day = createTime.date();
    d = std::make_shared<const Data>(Data{std::move(id), std::move(senderId), std::move(senderName),
                                          std::move(headPortrait), std::move(content), std::move(createTime),
                                          std::move(type), std::move(userId), std::move(nickname),
                                          std::move(messages), loading, std::move(errorMsg), day});
}

ChatMessage ChatMessage::copyWith(const Changes& changes) const {
    Data copy = *d;
    if (changes.content)
        copy.content = *changes.content;
    if (changes.errorMsg)
        copy.errorMsg = *changes.errorMsg;
    if (changes.loading)
        copy.loading = *changes.loading;
    return ChatMessage(std::make_shared<const Data>(std::move(copy)));
}

bool ChatMessage::operator==(const ChatMessage& other) const {
    return d == other.d || *d == *other.d;
}

Json ChatMessage::toJson() const {
    Json items = Json::array();
    for (const ChatMessageContent& item : d->messages)
        items.push_back(item.toJson());
    return Json{{"id", d->id},
                {"senderId", d->senderId},
                {"senderName", d->senderName},
                {"headPortrait", d->headPortrait ? Json(*d->headPortrait) : Json(nullptr)},
                {"content", d->content},
                {"createTime", formatIsoDateTime(d->createTime)},
                {"type", d->type},
                {"userId", d->userId},
                {"nickname", d->nickname},
                {"messages", std::move(items)},
                {"loading", d->loading},
                {"errorMsg", d->errorMsg}};
}

} // namespace orvo
