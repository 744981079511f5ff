#include "services/game/game_path_service.h"

#include "app/app_context.h"
#include "foundation/preferences.h"

namespace orvo {

namespace {

std::optional<QString> storedText(const Preferences& preferences, const QString& key) {
    const QVariant stored = preferences.value(key);
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

} // namespace

GamePathService& GamePathService::instance() {
    return AppContext::current().get<GamePathService>();
}

void GamePathService::saveGamePathSettings(const QString& gameId, const QString& exePath,
                                           const std::optional<QString>& args) {
    m_preferences.setValue(kExePathPrefix + gameId, exePath);
    if (args)
        m_preferences.setValue(kArgsPrefix + gameId, *args);
    else
        m_preferences.remove(kArgsPrefix + gameId);
}

std::optional<GamePathSettings> GamePathService::getGamePathSettings(const QString& gameId) const {
    const std::optional<QString> path = storedText(m_preferences, kExePathPrefix + gameId);
    if (!path)
        return std::nullopt;
    return GamePathSettings{*path, storedText(m_preferences, kArgsPrefix + gameId)};
}

} // namespace orvo
