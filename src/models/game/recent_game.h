#pragma once

#include "foundation/json.h"
#include "models/game/game_info.h"

#include <QString>

namespace orvo {

// One game the signed-in user played recently.
struct RecentGame {
    QString gameId;
    QString gameTitle;
    QString icon;
    QString gameClassId;

    // All four keys are required texts.
    static RecentGame fromJson(const Json& j);
    Json toJson() const;

    // A card model without introduction and with zero counts.
    GameInfo toGameInfo() const;

    bool operator==(const RecentGame&) const = default;
};

} // namespace orvo
