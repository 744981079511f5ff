#pragma once

#include "models/game/game_room_info.h"

#include <QString>
#include <functional>
#include <optional>

namespace orvo {

class Preferences;

// Where a share's randomness comes from: the four-character suffix and the slogan's index.
struct ShareRandom {
    std::function<QString()> suffix;
    std::function<int(int bound)> pick; // uniform in [0, bound)

    static ShareRandom system();
};

// Shares a game room through the clipboard and remembers the last share suffix ("last_share_random_str"):
// the one this client wrote or accepted last, so neither the sharer's own clipboard check nor a
// second look at the same text offers the room again.
class GameShareService {
public:
    static inline const QString kLastShareKey = QStringLiteral("last_share_random_str");

    GameShareService(Preferences& preferences, QString webHost, ShareRandom random = ShareRandom::system());

    // The one registered in the current AppContext.
    static GameShareService& instance();

    void saveLastShareRandomStr(const QString& suffix);
    std::optional<QString> loadLastShareRandomStr() const;

    // Draws a suffix, stores it, picks a slogan and answers the room's share text.
    QString newShareText(const GameRoomInfo& room);
    // The share button: the new share text on the clipboard and the success toast.
    void shareRoom(const GameRoomInfo& room);

private:
    Preferences& m_preferences;
    QString m_webHost;
    ShareRandom m_random;
};

} // namespace orvo
