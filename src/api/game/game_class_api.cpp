#include "api/game/game_class_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

template <class Record> QList<Record> readRecords(const Json& body) {
    if (!body.is_array())
        throw JsonError("body", std::string("the list should be a list but is ") + body.type_name());
    QList<Record> records;
    records.reserve(qsizetype(body.size()));
    for (const Json& element : body)
        records.append(Record::fromJson(element));
    return records;
}

} // namespace

QCoro::Task<QList<GameClass>> GameClassApi::getGameClasses() {
    return readBody(m_api.get(QStringLiteral("/gameClass/getGameClass")), &readRecords<GameClass>);
}

QCoro::Task<QList<HotGame>> GameClassApi::getHotGames() {
    return readBody(m_api.get(QStringLiteral("/game/getHotGames")), &readRecords<HotGame>);
}

QCoro::Task<QList<HotGame>> GameClassApi::searchGameList(std::optional<QString> classId,
                                                         std::optional<QString> search) {
    return readBody(m_api.get(QStringLiteral("/game/searchGameList"), searchQuery(classId, search)),
                    &readRecords<HotGame>);
}

QCoro::Task<QList<GameNotice>> GameClassApi::getGameNotices() {
    return readBody(m_api.get(QStringLiteral("/gameNotice/getNoticeList")), &readRecords<GameNotice>);
}

QCoro::Task<QList<RecentGame>> GameClassApi::getRecentlyPlayedGames() {
    return readBody(m_api.get(QStringLiteral("/gameUserPlay/getGameUserPlayList")), &readRecords<RecentGame>);
}

Json GameClassApi::searchQuery(const std::optional<QString>& classId, const std::optional<QString>& search) {
    if (search && !search->isEmpty())
        return Json{{"search", *search}};
    if (classId && !classId->isEmpty())
        return Json{{"gameClassId", *classId}};
    return nullptr;
}

} // namespace orvo
