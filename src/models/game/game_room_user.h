#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One member of a game room.
struct GameRoomUser {
    std::optional<QString> virtualIp; // the member's address on the room's virtual LAN
    std::optional<qint64> latency;    // milliseconds to the owner
    bool isDirectMode = false;        // a direct path to the owner rather than a relay
    qint64 isRoomKing = 0;            // 1 for the owner
    QString userId;
    QString nickname;
    QString nicknameCode;
    QString headPortrait;
    std::optional<bool> isOnline;

    bool isOwner() const { return isRoomKing == 1; }

    // "isDirectMode", "isRoomKing" (any number, truncated), "nickname", "nicknameCode" and
    // "headPortrait" are required. "latency" is an integer or an integral text, else none (a real
    // number included); "virtualIp" and "userId" take the text form of any value.
    static GameRoomUser fromJson(const Json& j);
    // All nine keys in the order above.
    Json toJson() const;

    // A copy with a new latency and path; the detail page applies latency pushes with it.
    GameRoomUser copyWith(std::optional<qint64> newLatency, bool newIsDirectMode) const;

    bool operator==(const GameRoomUser&) const = default;
};

} // namespace orvo
