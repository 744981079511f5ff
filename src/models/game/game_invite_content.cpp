#include "models/game/game_invite_content.h"

namespace orvo {

namespace {

Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

Json gameInviteContent(const GameRoomInfo& room, const GameRoomUser& owner) {
    Json content = Json::object();
    content["gameRoomId"] = room.id.toStdString();
    content["gameRoomName"] = textOrNull(room.gameRoomName);
    content["maxHeadcount"] = room.maxHeadcount;
    content["roomNo"] = textOrNull(room.roomNo);
    content["roomShareCode"] = room.roomShareCode.toStdString();
    content["gameId"] = room.gameId.toStdString();
    content["gameName"] = textOrNull(room.gameName);
    content["gameIcon"] = textOrNull(room.gameIcon);
    content["nodeName"] = textOrNull(room.nodeName);
    content["joinUserTotal"] = room.joinUserTotal;
    content["userId"] = owner.userId.toStdString();
    content["nickname"] = owner.nickname.toStdString();
    content["nicknameCode"] = owner.nicknameCode.toStdString();
    content["headPortrait"] = owner.headPortrait.toStdString();
    return content;
}

} // namespace orvo
