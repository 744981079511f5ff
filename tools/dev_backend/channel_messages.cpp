#include "channel_demo.h"
#include "dev_backend.h"

#include <QDateTime>
#include <algorithm>

namespace orvo::dev {

namespace {

// The seeded media inside message contents become addresses on the request's host.
Json withContentMedia(const DevRequest& r, Json record) {
    QString content = readString(record, "content");
    content.replace(QStringLiteral("\"/dev/media/"),
                    QStringLiteral("\"") + DevBackend::origin(r) + "/dev/media/");
    record["content"] = content;
    return withMediaUrls(r, std::move(record));
}

// A short plain preview of a message for the sub-channel list.
QString previewOf(const QString& type, const QString& content) {
    if (type != QLatin1String("text"))
        return QStringLiteral("[邀请]");
    QString text;
    try {
        const Json ops = parseJson(content);
        for (const Json& op : ops)
            if (op.is_object() && op.contains("insert"))
                text += op["insert"].is_string() ? toQString(op["insert"]) : QStringLiteral("[图片]");
    } catch (const JsonError&) {
        text = content;
    }
    return text.simplified().left(40);
}

} // namespace

Json channelRecordJson(const QString& id, const QString& sonId, const QString& type, const QString& content,
                       const QString& userId, const QString& nickname, const QString& avatar,
                       const QString& createTime) {
    return Json{{"id", id},
                {"channelSonId", sonId},
                {"type", type},
                {"content", content},
                {"userId", userId},
                {"userNickname", nickname},
                {"userHeadPortrait", avatar},
                {"createTime", createTime},
                {"user", Json{{"id", userId}, {"nickname", nickname}, {"headPortrait", avatar}}}};
}

void registerChannelMessageRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& s) {
    seedChannelHistory(*s);
    // The tree tells what the history holds: its newest message as the preview, and never more
    // unread than there are messages.
    for (DemoServer& server : s->servers)
        for (DemoGroup& group : server.groups)
            for (DemoSon& son : group.sons) {
                const auto history = s->records.constFind(son.id);
                if (history == s->records.cend() || history->empty()) {
                    son.lastMessage.clear();
                    son.unread = 0;
                    continue;
                }
                const Json& newest = history->back();
                son.lastMessage = previewOf(readString(newest, "type"), readString(newest, "content"));
                son.unread = std::min(son.unread, int(history->size()));
            }

    // Newest first; a sub-channel of a server the user has not joined is readable when the server
    // is public (the preview).
    backend.api("GET", "/channelSonRecord/getChannelRecord",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const QString sonId = r.queryValue("subChannel");
                    DemoServer* holder = nullptr;
                    for (DemoServer& server : s->servers)
                        if (s->son(server, sonId))
                            holder = &server;
                    if (!holder)
                        return fail(500, QStringLiteral("子频道不存在"));
                    if (!s->isJoined(holder->id) && !holder->isPublic)
                        return fail(500, QStringLiteral("请先加入服务器"));
                    const std::vector<Json>& records = s->records.value(sonId);
                    const qint64 page = std::max<qint64>(1, r.queryValue("currentPage").toLongLong());
                    const qint64 size = std::clamp<qint64>(r.queryValue("pageSize").toLongLong(), 1, 200);
                    const qint64 total = qint64(records.size());
                    Json list = Json::array();
                    for (qint64 i = total - 1 - (page - 1) * size; i >= 0 && i > total - 1 - page * size; --i)
                        list.push_back(withContentMedia(r, records[size_t(i)]));
                    return ok(Json{{"list", list},
                                   {"isNested", page * size < total},
                                   {"totalCount", total},
                                   {"totalPages", (total + size - 1) / size}});
                }));

    // Stores the message; the other members get it and their new count, everyone the sub-channel's
    // newest line. Nothing goes back to the author.
    backend.api(
        "POST", "/channelSonRecord/sendByChannel",
        backend.signedIn([&backend, s](const DevRequest& r, const QString& userId) {
            const Json j = r.json();
            const QString sonId = readIdText(j, "channelSonId");
            const QString type = readString(j, "type");
            const QString content = readString(j, "content");
            DemoServer* holder = nullptr;
            DemoSon* son = nullptr;
            for (DemoServer& server : s->servers)
                if (DemoSon* found = s->son(server, sonId)) {
                    holder = &server;
                    son = found;
                }
            if (!son)
                return fail(500, QStringLiteral("子频道不存在"));
            if (!s->isJoined(holder->id))
                return fail(500, QStringLiteral("请先加入服务器"));
            if (!permissionsJson(*holder, true)["channelSonPowers"][sonId.toStdString()].value("add_message",
                                                                                               false))
                return noPower();
            if (content.isEmpty() || (type != QLatin1String("text") && type != QLatin1String("game_invite") &&
                                      type != QLatin1String("channel_invite")))
                return fail(500, QStringLiteral("消息内容不正确"));
            const Json me = backend.userView(r, userId);
            const QString nickname = readString(me, "nickname");
            const QString avatar = readString(me, "headPortrait");
            const Json record = channelRecordJson(
                QStringLiteral("cr-%1-%2").arg(sonId).arg(QDateTime::currentMSecsSinceEpoch()), sonId, type,
                content, userId, nickname, avatar, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
            s->records[sonId].push_back(record);
            son->lastMessage = previewOf(type, content);
            for (const QString& member : s->memberUserIds.value(holder->id)) {
                if (member == userId)
                    continue;
                Json pushed = record;
                pushed["channelId"] = holder->id;
                pushed["channelName"] = holder->name;
                pushed["contentParse"] = son->lastMessage;
                backend.push(member, QStringLiteral("channel_new_msg"), pushed);
                backend.push(member, QStringLiteral("channel_son_unread"),
                             Json{{"channelId", holder->id}, {"channelSonId", sonId}, {"unreadCount", 1}});
            }
            backend.push(
                QString(), QStringLiteral("channel_son_last_message"),
                Json{{"channelId", holder->id}, {"channelSonId", sonId}, {"lastMessage", son->lastMessage}});
            return ok();
        }));
}

} // namespace orvo::dev
