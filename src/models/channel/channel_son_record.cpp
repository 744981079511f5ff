#include "models/channel/channel_son_record.h"

#include "foundation/iso_time.h"

namespace orvo {

namespace channel {

ChatUser ChatUser::fromJson(const Json& j) {
    return ChatUser{requireString(j, "id"), requireString(j, "nickname"), readOptString(j, "headPortrait")};
}

Json ChatUser::toJson() const {
    return Json{{"id", id}, {"nickname", nickname}, {"headPortrait", jsonOrNull(headPortrait)}};
}

} // namespace channel

ChannelSonRecord ChannelSonRecord::fromJson(const Json& j) {
    ChannelSonRecord r;
    r.id = requireString(j, "id");
    r.channelSonId = requireString(j, "channelSonId");
    r.type = requireString(j, "type");
    r.content = requireString(j, "content");
    r.userId = requireString(j, "userId");
    r.userNickname = requireString(j, "userNickname");
    r.userHeadPortrait = readOptString(j, "userHeadPortrait");
    r.createTime = requireIsoDateTime(j, "createTime");
    if (hasValue(j, "user"))
        r.user = channel::ChatUser::fromJson(requireObject(j, "user"));
    return r;
}

Json ChannelSonRecord::toJson() const {
    return Json{{"id", id},
                {"channelSonId", channelSonId},
                {"type", type},
                {"content", content},
                {"userId", userId},
                {"userNickname", userNickname},
                {"userHeadPortrait", jsonOrNull(userHeadPortrait)},
                {"createTime", formatIsoDateTime(createTime)},
                {"user", user ? user->toJson() : Json(nullptr)}};
}

ChatMessage ChannelSonRecord::toChatMessage() const {
    const std::optional<QString> avatar = user && user->headPortrait ? user->headPortrait : userHeadPortrait;
    return ChatMessage(id, userId, userNickname, avatar, content, createTime, type, userId, userNickname,
                       {ChatMessageContent{type, content, createTime, true}}, false, QString());
}

} // namespace orvo
