#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One class (category) of games: an entry of the game centre's navigation.
struct GameClass {
    QString id;
    QString name;

    // Both keys are required texts.
    static GameClass fromJson(const Json& j);
    Json toJson() const;

    bool operator==(const GameClass&) const = default;
};

} // namespace orvo
