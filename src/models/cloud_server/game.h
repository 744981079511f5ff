#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A game family servers can be bought for. Every key is required ("id" an integer, the rest
// texts): a missing or mistyped one fails the read, and with it the whole list.
struct Game {
    qint64 id = 0;
    QString name;        // searched, not shown
    QString description; // the title shown, and the purchase page's game name
    QString image;       // the cover's address

    static Game fromJson(const Json& j);
    Json toJson() const;

    bool operator==(const Game&) const = default;
};

} // namespace orvo
