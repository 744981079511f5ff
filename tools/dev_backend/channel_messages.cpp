#include "channel_demo.h"
#include "dev_backend.h"

#include <QDateTime>

namespace orvo::dev {

namespace {

struct Author {
    const char* id;
    const char* nickname;
};
const Author kAuthors[] = {{"10001", "欧沃小队长"}, {"10002", "星辰大海"}, {"10003", "晚风"},
                           {"10005", "橘子汽水"},   {"10004", "像素猎人"}, {"11006", "陈知夏"}};

const char* const kLines[] = {
    "今晚八点老地方集合，别迟到", "我先进语音等你们",         "缺一个打野，谁来？",
    "刚才那局太刺激了！",         "有人带带萌新吗",           "新地图我画了一张路线图",
    "周末建筑大赛报名截止到周五", "谁有多余的钻石镐",         "服务器今晚会重启一次",
    "这周的活动奖励已经发了",     "下次记得带火把",           "我在出生点旁边盖了个仓库，随便用",
    "哈哈哈哈笑死我了",           "明天早上有人一起刷副本吗", "打完这局就睡",
    "红石电路终于调通了！",       "欢迎新朋友，先看看公告哦", "谁把我的箱子拿空了😂",
};

uint mixed(int i) {
    uint x = uint(i) * 2654435761u;
    x ^= x >> 15;
    return x * 2246822519u;
}

Json textOps(const QString& text) {
    return Json::array({Json{{"insert", text + "\n"}}});
}

// The content of the i-th seeded message: mostly lines, some formatted, some pictures, one game
// invitation.
std::pair<QString, QString> contentOf(int i) {
    const QString line = QString::fromUtf8(kLines[mixed(i) % std::size(kLines)]);
    const uint kind = mixed(i * 13 + 7) % 40;
    if (i == 396) {
        const Json invite = {{"gameRoomId", "gr-501"},
                             {"gameRoomName", "周末生存服"},
                             {"maxHeadcount", 8},
                             {"roomNo", "2048"},
                             {"roomShareCode", "MC2048"},
                             {"gameId", "1"},
                             {"gameName", "我的世界"},
                             {"gameIcon", "/dev/media/game-icon/1.jpg"},
                             {"nodeName", "华东一区"},
                             {"joinUserTotal", 3},
                             {"userId", "10002"},
                             {"nickname", "星辰大海"},
                             {"nicknameCode", "星辰大海#2048"},
                             {"headPortrait", "/dev/media/avatar/10002.png"}};
        return {QStringLiteral("game_invite"), dumpJsonText(invite)};
    }
    if (kind < 3) {
        const char* shapes[] = {"photo-small", "photo-wide", "photo-tall"};
        const Json ops = Json::array(
            {Json{{"insert", "看看这个\n"}},
             Json{{"insert",
                   Json{{"image", QStringLiteral("/dev/media/%1/c%2.jpg").arg(shapes[kind]).arg(i)}}}},
             Json{{"insert", "\n"}}});
        return {QStringLiteral("text"), dumpJsonText(ops)};
    }
    if (kind < 7) {
        const Json ops = Json::array({Json{{"insert", "重要："}, {"attributes", Json{{"bold", true}}}},
                                      Json{{"insert", line}},
                                      Json{{"insert", " 收到请回复"}, {"attributes", Json{{"italic", true}}}},
                                      Json{{"insert", "\n"}}});
        return {QStringLiteral("text"), dumpJsonText(ops)};
    }
    return {QStringLiteral("text"), dumpJsonText(textOps(line))};
}

// About `count` messages over the last `days` days, oldest first.
void seedSon(ChannelState& s, const QString& sonId, int count, int days, int salt) {
    std::vector<Json>& records = s.records[sonId];
    const QDateTime start = QDateTime::currentDateTime().addDays(-days);
    const qint64 span = qint64(days) * 24 * 3600 - 3600;
    for (int i = 0; i < count; ++i) {
        const Author& a = kAuthors[(mixed(i / 3 + salt) % std::size(kAuthors))];
        const auto [type, content] = contentOf(count == 400 ? i : i + 1000 + salt);
        const QDateTime at = start.addSecs(span * i / count + mixed(i) % 120);
        const QString avatar = QStringLiteral("/dev/media/avatar/%1.png").arg(a.id);
        records.push_back(channelRecordJson(QStringLiteral("cr-%1-%2").arg(sonId).arg(i + 1), sonId, type,
                                            content, QString::fromLatin1(a.id), QString::fromUtf8(a.nickname),
                                            avatar, at.toString(Qt::ISODateWithMs)));
    }
}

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
    int salt = 0;
    for (const DemoServer& server : s->servers)
        for (const DemoGroup& g : server.groups)
            for (const DemoSon& son : g.sons)
                if (son.type == QLatin1String("text")) {
                    const bool main = son.id == QLatin1String("22001");
                    seedSon(*s, son.id, main ? 400 : 4 + (salt * 5) % 11, main ? 6 : 3, salt);
                    ++salt;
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
