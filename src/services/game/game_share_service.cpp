#include "services/game/game_share_service.h"

#include "app/app_context.h"
#include "foundation/preferences.h"
#include "models/game/room_share_text.h"
#include "services/clipboard_text.h"
#include "services/game/texts.h"
#include "utils/random_utils.h"
#include "widgets/toast_manager.h"

#include <QRandomGenerator>

namespace orvo {

ShareRandom ShareRandom::system() {
    return ShareRandom{&RandomUtils::generateRandomString,
                       [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); }};
}

GameShareService::GameShareService(Preferences& preferences, QString webHost, ShareRandom random)
    : m_preferences(preferences), m_webHost(std::move(webHost)), m_random(std::move(random)) {}

GameShareService& GameShareService::instance() {
    return AppContext::current().get<GameShareService>();
}

void GameShareService::saveLastShareRandomStr(const QString& suffix) {
    m_preferences.setValue(kLastShareKey, suffix);
}

std::optional<QString> GameShareService::loadLastShareRandomStr() const {
    const QVariant stored = m_preferences.value(kLastShareKey);
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

QString GameShareService::newShareText(const GameRoomInfo& room) {
    const QString suffix = m_random.suffix();
    saveLastShareRandomStr(suffix);
    const QStringList& slogans = room_share_text::slogans();
    const QString slogan =
        slogans.at(std::clamp(m_random.pick(int(slogans.size())), 0, int(slogans.size()) - 1));
    return room_share_text::build(
        slogan,
        room_share_text::RoomFields{room.gameRoomName.value_or(QString()), room.joinUserTotal,
                                    room.maxHeadcount, room.roomNo.value_or(QString()), room.roomShareCode},
        suffix, m_webHost);
}

void GameShareService::shareRoom(const GameRoomInfo& room) {
    ClipboardText::instance().setText(newShareText(room));
    ToastManager::showSuccess(texts::kShareCopied);
}

} // namespace orvo
