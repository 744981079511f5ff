#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// A room found by its share code, with what a join needs. Every key but "password" is required.
// The password is only handed to the join: it is never shown and never part of toString().
struct SharedRoomInfo {
    QString id; // a numeric id reads as its decimal digits
    QString gameRoomName;
    qint64 maxHeadcount = 0; // any number, truncated
    qint64 joinCount = 0;
    QString roomNo;
    std::optional<QString> password;
    QString gameName;
    QString gameIcon;
    QString nickname;
    QString nicknameCode;
    QString headPortrait;
    QString nwid; // the room's virtual network
    Json node;    // the room's network-node configuration, passed on unchanged

    static SharedRoomInfo fromJson(const Json& j);
    // All thirteen keys in the order above.
    Json toJson() const;
    // "SharedRoomInfo{id: …, gameRoomName: …, …}" without the password.
    QString toString() const;
};

} // namespace orvo
