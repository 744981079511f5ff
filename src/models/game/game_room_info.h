#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// A room as its detail page shows it. Read leniently: the ids as texts (a number as its decimal
// digits), the counts as numbers, numeric texts or truncated real numbers (anything else 0), the
// share code as its text form; the optional texts and the door flag must be of their kind when
// present.
struct GameRoomInfo {
    QString id;
    std::optional<QString> gameRoomName;
    qint64 maxHeadcount = 0;
    std::optional<QString> roomNo;
    QString roomShareCode;
    std::optional<bool> isAllowJoin;
    QString gameId;
    std::optional<QString> gameName;
    std::optional<QString> gameIcon;
    std::optional<QString> gameBackground;
    std::optional<QString> gameSummary;
    std::optional<QString> gameIntroduction;
    std::optional<QString> gameTutorialAddress;
    std::optional<QString> nodeName;
    qint64 joinUserTotal = 0;

    static GameRoomInfo fromJson(const Json& j);
    // The five plain fields always, each optional one only when it has a value, in field order.
    Json toJson() const;
    // "GameRoomInfo{id: …, gameRoomName: …, …}", every field in order (an absent one as null).
    QString toString() const;

    bool operator==(const GameRoomInfo&) const = default;
};

} // namespace orvo
