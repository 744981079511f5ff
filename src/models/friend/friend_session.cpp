#include "models/friend/friend_session.h"

#include "foundation/iso_time.h"

namespace orvo {

namespace {

// A lenient date-time: text that does not parse gives none rather than a failure.
std::optional<QDateTime> lenientTime(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return tryParseIsoDateTime(*text);
}

std::optional<QString> userNumOf(const Json& j) {
    const auto it = j.find("userNum");
    if (it == j.end() || it->is_null())
        return std::nullopt;
    return it->is_string() ? toQString(*it) : QString::fromStdString(it->dump());
}

qint64 unreadCountOf(const Json& j) {
    const auto it = j.find("unreadCount");
    if (it == j.end())
        return 0;
    if (it->is_number_integer())
        return it->get<qint64>();
    if (it->is_string()) {
        bool ok = false;
        const qint64 n = toQString(*it).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QVariant column(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> textOf(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

QString requiredText(const QVariantMap& row, const char* column) {
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        throw JsonError(column, "the column is missing");
    return v.toString();
}

} // namespace

FriendSession FriendSession::fromJson(const Json& j) {
    FriendSession s;
    s.id = readString(j, "id");
    s.type = readString(j, "type");
    s.lastMessage = readOptString(j, "lastMessage");
    s.lastTime = lenientTime(readOptString(j, "lastTime"));
    s.userId = readOptString(j, "userId");
    s.title = readString(j, "title");
    s.picture = readOptString(j, "picture");
    s.userNum = userNumOf(j);
    s.online = readBool(j, "online");
    s.unreadCount = unreadCountOf(j);
    return s;
}

Json FriendSession::toJson() const {
    return Json{{"id", id},
                {"type", type},
                {"lastMessage", jsonOrNull(lastMessage)},
                {"lastTime", lastTime ? Json(formatIsoDateTime(*lastTime)) : Json(nullptr)},
                {"userId", jsonOrNull(userId)},
                {"title", title},
                {"picture", jsonOrNull(picture)},
                {"userNum", jsonOrNull(userNum)},
                {"online", online},
                {"unreadCount", unreadCount}};
}

QVariantMap FriendSession::toRow() const {
    return {{"id", id},
            {"type", type},
            {"lastMessage", column(lastMessage)},
            {"lastTime", lastTime ? QVariant(formatIsoDateTime(*lastTime)) : QVariant()},
            {"userId", column(userId)},
            {"title", title},
            {"picture", column(picture)},
            {"userNum", column(userNum)},
            {"online", online ? 1 : 0}};
}

FriendSession FriendSession::fromRow(const QVariantMap& row) {
    FriendSession s;
    s.id = requiredText(row, "id");
    s.type = requiredText(row, "type");
    s.lastMessage = textOf(row.value("lastMessage"));
    s.lastTime = lenientTime(textOf(row.value("lastTime")));
    s.userId = textOf(row.value("userId"));
    s.title = requiredText(row, "title");
    s.picture = textOf(row.value("picture"));
    s.userNum = textOf(row.value("userNum"));
    const QVariant online = row.value("online");
    s.online = !online.isNull() && online.typeId() != QMetaType::QString && online.toLongLong() == 1;
    return s;
}

} // namespace orvo
