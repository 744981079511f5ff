#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One room of a game's room list, also the room the "game_hall_change" push carries. Every key
// but "id" may be missing or null (its default then); a present value of another kind fails the
// reading, naming the key.
struct GameRoom {
    QString id; // a numeric id reads as its decimal digits, so it compares with ids given as text
    QString roomNo;
    QString title;
    qint64 maxHeadcount = 0;
    qint64 joinCount = 0;
    qint64 isPublic = 0;
    bool isAllowJoin = false;
    QString isPassword = QStringLiteral("0"); // the text form of the value: "1" means a password
    QString nickname;
    QString nicknameCode;
    QString headPortrait;
    std::optional<QString> route;

    bool hasPassword() const { return isPassword == QLatin1String("1"); }

    static GameRoom fromJson(const Json& j);
    // The twelve keys in the order above.
    Json toJson() const;

    bool operator==(const GameRoom&) const = default;
};

} // namespace orvo
