#include "models/friend/friend_record.h"

#include "foundation/iso_time.h"

namespace orvo {

FriendRecord FriendRecord::fromJson(const Json& j) {
    FriendRecord r;
    r.id = readString(j, "id");
    r.sessionId = readString(j, "sessionId");
    r.content = readString(j, "content");
    r.type = readString(j, "type", QStringLiteral("text"));
    // A time that does not read is taken as a missing one: one such message must not make its
    // whole page unreadable.
    const std::optional<QDateTime> createTime =
        hasValue(j, "createTime") ? tryParseIsoDateTime(readString(j, "createTime")) : std::nullopt;
    r.createTime = createTime.value_or(QDateTime::currentDateTime());
    const Json& user = requireObject(j, "user");
    r.user.id = readString(user, "id");
    r.user.nickname = readString(user, "nickname");
    r.user.headPortrait = readOptString(user, "headPortrait");
    return r;
}

Json FriendRecord::toJson() const {
    return Json{{"id", id},
                {"sessionId", sessionId},
                {"content", content},
                {"type", type},
                {"createTime", formatIsoDateTime(createTime)},
                {"user", Json{{"id", user.id},
                              {"nickname", user.nickname},
                              {"headPortrait", jsonOrNull(user.headPortrait)}}}};
}

ChatMessage FriendRecord::toChatMessage() const {
    return ChatMessage(id, user.id, user.nickname, user.headPortrait, content, createTime, type, user.id,
                       user.nickname, {ChatMessageContent{type, content, createTime, true}}, false,
                       QString());
}

} // namespace orvo
