#pragma once

#include <QString>

namespace orvo {

// What a game card shows and what a click on it hands on; built from a hot or a recent game.
struct GameInfo {
    QString id;
    QString gameTitle;
    QString icon; // image address
    QString introduction;
    qint64 nowPlayNum = 0;
    qint64 hot = 0;

    bool operator==(const GameInfo&) const = default;
};

} // namespace orvo
