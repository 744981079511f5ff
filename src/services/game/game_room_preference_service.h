#pragma once

#include <QString>

namespace orvo {

class Preferences;

// The room page's choice between player cards (true, also when nothing is stored) and a list.
class GameRoomPreferenceService {
public:
    static inline const QString kViewModeKey = QStringLiteral("game_room_view_mode");

    explicit GameRoomPreferenceService(Preferences& preferences) : m_preferences(preferences) {}
    static GameRoomPreferenceService& instance();

    void saveViewMode(bool cards);
    bool loadViewMode() const;

private:
    Preferences& m_preferences;
};

} // namespace orvo
