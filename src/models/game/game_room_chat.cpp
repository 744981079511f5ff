#include "models/game/game_room_chat.h"

#include "foundation/iso_time.h"

namespace orvo {

GameRoomChat GameRoomChat::fromJson(const Json& j) {
    GameRoomChat c;
    c.id = requireString(j, "id");
    c.gameRoomId = requireString(j, "gameRoomId");
    c.type = requireString(j, "type");
    c.content = requireString(j, "content");
    c.userId = readOptString(j, "userId");
    c.createTime = requireIsoDateTime(j, "createTime");
    c.nickname = requireString(j, "nickname");
    c.headPortrait = readOptString(j, "headPortrait");
    c.action = readOptString(j, "action");
    c.userType = readOptString(j, "userType");
    return c;
}

Json GameRoomChat::toJson() const {
    return Json{{"id", id},
                {"gameRoomId", gameRoomId},
                {"type", type},
                {"content", content},
                {"userId", jsonOrNull(userId)},
                {"createTime", formatIsoDateTime(createTime)},
                {"nickname", nickname},
                {"headPortrait", jsonOrNull(headPortrait)},
                {"action", jsonOrNull(action)},
                {"userType", jsonOrNull(userType)}};
}

ChatMessage GameRoomChat::toChatMessage() const {
    const QString sender = userId.value_or(QString());
    return ChatMessage(id, sender, nickname, headPortrait, content, createTime, type, sender, nickname,
                       {ChatMessageContent{type, content, createTime, true}}, false, QString());
}

} // namespace orvo
