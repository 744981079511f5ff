#pragma once

#include <QString>
#include <optional>

namespace orvo {

class Preferences;

// Where one game's executable lies on this computer and what extra arguments it starts with.
struct GamePathSettings {
    QString exePath;
    std::optional<QString> args; // separated by single spaces

    bool operator==(const GamePathSettings&) const = default;
};

// The per-game path settings in the preference store ("game_exe_path_" and "game_args_" + game id).
class GamePathService {
public:
    static inline const QString kExePathPrefix = QStringLiteral("game_exe_path_");
    static inline const QString kArgsPrefix = QStringLiteral("game_args_");

    explicit GamePathService(Preferences& preferences) : m_preferences(preferences) {}
    static GamePathService& instance();

    // Stores the path; removes the stored arguments when `args` is none.
    void saveGamePathSettings(const QString& gameId, const QString& exePath,
                              const std::optional<QString>& args);
    // None while no path text is stored for the game.
    std::optional<GamePathSettings> getGamePathSettings(const QString& gameId) const;

private:
    Preferences& m_preferences;
};

} // namespace orvo
