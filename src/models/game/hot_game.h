#pragma once

#include "foundation/json.h"
#include "models/game/carousel_game_item.h"
#include "models/game/game_info.h"

#include <QString>

namespace orvo {

// One game of the catalogue, as the hot list and the class or search list give it.
struct HotGame {
    QString id;
    QString title;
    QString icon;         // address of the card picture
    QString background;   // address of the wide carousel picture
    QString summary;      // the line under the title on the carousel
    QString introduction; // the description on the game card
    QString gameClassId;
    qint64 hot = 0;        // popularity figure
    qint64 nowPlayNum = 0; // players online now

    // The seven texts are required; the two counts are read leniently (a number or a decimal
    // text; anything else, absent or null gives 0).
    static HotGame fromJson(const Json& j);
    Json toJson() const;

    GameInfo toGameInfo() const;
    CarouselGameItem toCarouselItem() const;

    bool operator==(const HotGame&) const = default;
};

} // namespace orvo
