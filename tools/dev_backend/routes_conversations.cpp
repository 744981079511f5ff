// Conversation endpoints of the development backend: the list, one conversation, closing,
// leaving, renaming, marking read, creating (one other user opens the one-to-one conversation),
// the members of a group and adding to it, the history page by page and sending. Seeded around
// the demo user: one-to-one conversations with friends (one of about 600 messages over several
// days), one with a user who is not a friend, three groups (one of 45 members), and a bot friend
// who answers every message a second later.
#include "account_state.h"
#include "dev_game_rooms.h"
#include "dev_routes.h"

#include <QTimer>
#include <algorithm>

namespace orvo::dev {

namespace {

const QString kBotId = QStringLiteral("30099");

struct Record {
    QString id, sessionId, content, type, createTime, userId;
};

struct Conversation {
    QString id;
    bool group = false;
    QString title, picture; // groups only
    QString owner;          // groups only
    QStringList members;
    std::vector<Record> records; // oldest first
    QSet<QString> closedBy;
    QString lastTime;
    QString lastMessage;
};

struct ConversationState {
    std::shared_ptr<AccountState> account;
    QHash<QString, Conversation> conversations;
    QHash<QString, QHash<QString, int>> unread; // user id → conversation id → count
    int nextId = 1;

    DevBackend& backend() { return *account->backend; }
    QString newId(const char* prefix) { return QString::fromLatin1(prefix) + QString::number(nextId++); }
};

QString oneToOneId(QString a, QString b) {
    if (b < a)
        std::swap(a, b);
    return QStringLiteral("session-%1-%2").arg(a, b);
}

Json text(const QString& line) {
    return Json{{"insert", line}};
}
Json styled(const QString& line, Json attributes) {
    return Json{{"insert", line}, {"attributes", std::move(attributes)}};
}
QString document(Json ops) {
    return dumpJsonText(ops);
}
QString plainDocument(const QString& line) {
    return document(Json::array({text(line + "\n")}));
}

// The list's one-line preview of a message.
QString previewOf(const Record& r) {
    if (r.type == QLatin1String("channel_invite"))
        return QStringLiteral("[服务器邀请]");
    if (r.type == QLatin1String("game_invite"))
        return QStringLiteral("[房间邀请]");
    QString preview;
    try {
        for (const Json& op : parseJson(r.content)) {
            const auto insert = op.find("insert");
            if (insert == op.end())
                continue;
            if (insert->is_string())
                preview += toQString(*insert);
            else if (insert->is_object())
                preview += insert->contains("image") ? QStringLiteral("[图片]") : QStringLiteral("[表情]");
        }
    } catch (const std::exception&) {
        return QStringLiteral("[消息]");
    }
    preview = preview.simplified();
    return preview.size() > 60 ? preview.left(60) + QChar(0x2026) : preview;
}

QString otherMember(const Conversation& c, const QString& viewer) {
    for (const QString& id : c.members)
        if (id != viewer)
            return id;
    return viewer;
}

Json userOf(ConversationState& s, const QString& id) {
    const Profile& p = s.account->profile(id);
    const QString picture = s.account->mediaUrl(p.headPortrait);
    return Json{
        {"id", id}, {"nickname", p.nickname}, {"headPortrait", picture.isEmpty() ? Json() : Json(picture)}};
}

Json recordJson(ConversationState& s, const Record& r) {
    return Json{{"id", r.id},     {"sessionId", r.sessionId},   {"content", r.content},
                {"type", r.type}, {"createTime", r.createTime}, {"user", userOf(s, r.userId)}};
}

Json sessionJson(ConversationState& s, const Conversation& c, const QString& viewer) {
    Json j{{"id", c.id}};
    const Json lastMessage = c.lastMessage.isEmpty() ? Json() : Json(c.lastMessage);
    const Json lastTime = c.lastTime.isEmpty() ? Json() : Json(c.lastTime);
    const int unread = s.unread.value(viewer).value(c.id);
    if (c.group) {
        const QString picture = s.account->mediaUrl(c.picture);
        j.update(Json{{"type", "group"},
                      {"lastMessage", lastMessage},
                      {"lastTime", lastTime},
                      {"userId", nullptr},
                      {"title", c.title},
                      {"picture", picture.isEmpty() ? Json() : Json(picture)},
                      {"userNum", c.members.size()},
                      {"online", false},
                      {"unreadCount", unread}});
        return j;
    }
    const QString other = otherMember(c, viewer);
    const Profile& p = s.account->profile(other);
    const bool isFriend = s.account->friends.value(viewer).contains(other);
    const QString picture = s.account->mediaUrl(p.headPortrait);
    j.update(Json{{"type", isFriend ? "friend" : "private"},
                  {"lastMessage", lastMessage},
                  {"lastTime", lastTime},
                  {"userId", other},
                  {"title", p.nickname},
                  {"picture", picture.isEmpty() ? Json() : Json(picture)},
                  {"userNum", "2"},
                  {"online", p.online},
                  {"unreadCount", unread}});
    return j;
}

void pushToMembers(ConversationState& s, const Conversation& c, const QString& type, const Json& body) {
    for (const QString& member : c.members)
        s.backend().push(member, type, body);
}

// Stores a message and tells every member: the others get it with their new count, everybody's
// list gets the new preview. The sender's own copy is never echoed back.
void deliver(ConversationState& s, Conversation& c, Record r) {
    c.lastMessage = previewOf(r);
    c.lastTime = r.createTime;
    c.closedBy.clear();
    c.records.push_back(r);
    Json body = recordJson(s, r);
    body["contentParse"] = c.lastMessage;
    for (const QString& member : c.members) {
        if (member != r.userId) {
            const int count = ++s.unread[member][c.id];
            Json personal = body;
            personal["unreadCount"] = count;
            s.backend().push(member, QStringLiteral("chat_new_msg"), personal);
            s.backend().push(member, QStringLiteral("friend_session_unread"),
                             Json{{"sessionId", c.id}, {"unreadCount", count}});
        }
        s.backend().push(member, QStringLiteral("chat_update_session"), Json{{"sessionId", c.id}});
    }
}

Record newRecord(ConversationState& s, const Conversation& c, const QString& userId, QString content,
                 QString type = QStringLiteral("text")) {
    return Record{s.newId("msg-"), c.id, std::move(content), std::move(type), isoNow(), userId};
}

const QStringList kBotAnswers = {
    QStringLiteral("收到！我是欧沃小助手，有什么可以帮你的？"),
    QStringLiteral("好的，已经记下了 👍"),
    QStringLiteral("哈哈，说得对 😄"),
    QStringLiteral("要不要今晚一起开一把？"),
    QStringLiteral("我去看看，稍等一下～"),
};

void botAnswers(const std::shared_ptr<ConversationState>& s, const QString& sessionId) {
    QTimer::singleShot(1000, &s->backend(), [s, sessionId] {
        const auto it = s->conversations.find(sessionId);
        if (it == s->conversations.end())
            return;
        const QString line = kBotAnswers.at(int(it->records.size()) % kBotAnswers.size());
        deliver(*s, *it, newRecord(*s, *it, kBotId, plainDocument(line)));
    });
}

// One-to-one seeds: (friend id, lines from the friend and the demo user, days ago, unread).
struct Seed {
    const char* userId;
    std::vector<std::pair<bool, const char*>> lines; // true: the friend wrote it
    int daysAgo;
    int unread;
};

void addOneToOne(ConversationState& s, const Seed& seed) {
    const QString demo = DevBackend::demoUserId();
    const QString other = QString::fromLatin1(seed.userId);
    Conversation c;
    c.id = oneToOneId(demo, other);
    c.members = {demo, other};
    int minute = 0;
    for (const auto& [fromOther, line] : seed.lines) {
        Record r{s.newId("msg-"),
                 c.id,
                 plainDocument(QString::fromUtf8(line)),
                 QStringLiteral("text"),
                 QDateTime::currentDateTime()
                     .addDays(-seed.daysAgo)
                     .addSecs(-3600 + 25 * minute++)
                     .toString(Qt::ISODateWithMs),
                 fromOther ? other : demo};
        c.lastMessage = previewOf(r);
        c.lastTime = r.createTime;
        c.records.push_back(std::move(r));
    }
    if (seed.unread > 0)
        s.unread[demo][c.id] = seed.unread;
    s.conversations.insert(c.id, std::move(c));
}

// A "channel_invite" content of one of the demo servers.
QString inviteContent(const char* icon, const char* name, int members, bool joined, const char* code,
                      Json expireTime) {
    return dumpJsonText(Json{{"channelIcon", icon},
                             {"channelName", name},
                             {"channelUserNum", members},
                             {"isJoin", joined},
                             {"inviteCode", code},
                             {"expireTime", std::move(expireTime)}});
}

// A message appended to a seeded conversation `secondsAgo` before now (after its last one).
void appendSeeded(ConversationState& s, const QString& sessionId, const QString& author, QString type,
                  QString content, int secondsAgo) {
    Conversation& c = s.conversations[sessionId];
    Record r{s.newId("msg-"),
             c.id,
             std::move(content),
             std::move(type),
             QDateTime::currentDateTime().addSecs(-secondsAgo).toString(Qt::ISODateWithMs),
             author};
    c.lastMessage = previewOf(r);
    c.lastTime = r.createTime;
    c.records.push_back(std::move(r));
}

// The long history: about 600 messages over six days, in bursts, with every kind of content.
void addLongHistory(ConversationState& s) {
    const QString demo = DevBackend::demoUserId();
    const QString other = QStringLiteral("10002");
    Conversation c;
    c.id = oneToOneId(demo, other);
    c.members = {demo, other};
    const QStringList lines = {
        QStringLiteral("在吗？"),
        QStringLiteral("在的，怎么了"),
        QStringLiteral("今晚服务器维护到几点？"),
        QStringLiteral("听说十点就好"),
        QStringLiteral("那我们十点半上线"),
        QStringLiteral("好嘞 🎮"),
        QStringLiteral("我把基地的门修好了"),
        QStringLiteral("太棒了！"),
        QStringLiteral("记得带钻石镐"),
        QStringLiteral("哈哈哈哈 😂"),
        QStringLiteral("刚才那把太刺激了"),
        QStringLiteral("下次换我开车"),
    };
    const QDateTime start = QDateTime::currentDateTime().addDays(-6);
    const int total = 600;
    for (int i = 0; i < total; ++i) {
        const bool fromOther = (i / 3) % 2 == 0;
        Json ops;
        QString type = QStringLiteral("text");
        QString content;
        switch (i % 25) {
        case 4:
            ops = Json::array(
                {styled(QStringLiteral("重点："), {{"bold", true}}), text(QStringLiteral("周六晚上八点")),
                 styled(QStringLiteral("准时"), {{"italic", true}, {"underline", true}}),
                 text(QStringLiteral("集合，")), styled(QStringLiteral("迟到的请奶茶"), {{"strike", true}}),
                 text(QStringLiteral("\n"))});
            break;
        case 8:
            ops = Json::array({text(QStringLiteral("他说：")), text(QStringLiteral("\n")),
                               text(QStringLiteral("先把红石电路接好，再去挖矿")),
                               styled(QStringLiteral("\n"), {{"blockquote", true}}),
                               text(QStringLiteral("我觉得有道理\n"))});
            break;
        case 12:
            ops = Json::array(
                {text(QStringLiteral("启动参数用 ")), styled(QStringLiteral("-Xmx4G"), {{"code", true}}),
                 text(QStringLiteral(" 就够了，详见 ")),
                 styled(QStringLiteral("服务器百科"), {{"link", "https://wiki.orvo.test/servers"}}),
                 text(QStringLiteral("\n"))});
            break;
        case 16:
            ops = Json::array(
                {text(QStringLiteral("看看我新盖的城堡\n")),
                 Json{{"insert",
                       Json{{"image",
                             QStringLiteral("/dev/media/photo-wide/castle-%1.jpg").arg(i).toStdString()}}}},
                 text(QStringLiteral("\n"))});
            break;
        case 20:
            ops = Json::array(
                {styled(QStringLiteral("颜色测试"), {{"color", "#e5534b"}}), text(QStringLiteral(" ✨🔥🎉\n"))});
            break;
        default:
            ops = Json::array({text(lines.at(i % lines.size()) + QStringLiteral("\n"))});
        }
        if (i == 300) {
            type = QStringLiteral("channel_invite");
            content = inviteContent("/dev/media/server-icon/20001.png", "周末开黑小分队", 128, true, "OVWEEK",
                                    Json(nullptr));
        } else if (i == 450) {
            type = QStringLiteral("game_invite");
            content = dumpJsonText(seededRoomInvite());
        } else {
            content = document(ops);
        }
        // Bursts of twenty messages a few minutes apart, three or four bursts a day.
        const QDateTime at = start.addSecs(qint64(i / 20) * 4 * 3600 + (i % 20) * 50);
        Record r{s.newId("msg-"),         c.id, content, type, at.toString(Qt::ISODateWithMs),
                 fromOther ? other : demo};
        c.lastMessage = previewOf(r);
        c.lastTime = r.createTime;
        c.records.push_back(std::move(r));
    }
    s.unread[demo][c.id] = 3;
    s.conversations.insert(c.id, std::move(c));
}

void addGroup(ConversationState& s, const QString& id, const QString& title, const QStringList& members,
              const std::vector<std::pair<const char*, const char*>>& lines, int unread) {
    const QString demo = DevBackend::demoUserId();
    Conversation c;
    c.id = id;
    c.group = true;
    c.title = title;
    c.picture = QStringLiteral("server-icon/%1.png").arg(id);
    c.owner = members.front();
    c.members = members;
    int minute = 0;
    for (const auto& [author, line] : lines) {
        Record r{s.newId("msg-"),
                 c.id,
                 plainDocument(QString::fromUtf8(line)),
                 QStringLiteral("text"),
                 QDateTime::currentDateTime().addSecs(-7200 + 90 * minute++).toString(Qt::ISODateWithMs),
                 QString::fromLatin1(author)};
        c.lastMessage = previewOf(r);
        c.lastTime = r.createTime;
        c.records.push_back(std::move(r));
    }
    if (unread > 0)
        s.unread[demo][c.id] = unread;
    s.conversations.insert(c.id, std::move(c));
}

void seedConversations(ConversationState& s) {
    AccountState& a = *s.account;
    const QString demo = DevBackend::demoUserId();
    // The bot is one of the demo user's friends.
    a.profiles.insert(kBotId, Profile{kBotId, "", QStringLiteral("欧沃小助手"), QStringLiteral("0001"),
                                      QStringLiteral("avatar/%1.svg").arg(kBotId),
                                      QStringLiteral("banner/%1.png").arg(kBotId), "", "", isoDaysAgo(400),
                                      isoDaysAgo(1), true});
    if (!a.friends[demo].contains(kBotId))
        a.friends[demo].prepend(kBotId);
    a.friends[kBotId].prepend(demo);

    addLongHistory(s);
    // A friend who wrote on and on while the demo user was away: more unread than a badge shows.
    const char* const chatty[] = {"周末有空吗？", "在吗在吗",    "我新开了个生存档", "一起玩嘛",
                                  "就差你了",     "人呢？",      "看到回我",         "😀",
                                  "我先去挖矿了", "回来记得找我"};
    std::vector<std::pair<bool, const char*>> waiting;
    for (int i = 0; i < 120; ++i)
        waiting.emplace_back(true, chatty[i % std::size(chatty)]);
    const std::vector<Seed> seeds = {
        {"30099", {{true, "你好，我是欧沃小助手，给我发消息试试吧！"}}, 0, 1},
        {"10003", {{true, "明天还来吗"}, {false, "来！"}, {true, "那我把存档带上"}}, 0, 2},
        {"10004", {{false, "谢谢你帮我搭的农场"}, {true, "不客气～"}}, 1, 0},
        {"10005", {{true, "上次的截图发我一下"}, {false, "好的，晚点发"}}, 2, 0},
        {"30001", waiting, 0, 120},
        {"30002", {{false, "新地图好大"}, {true, "我迷路了三次 😂"}}, 3, 0},
        {"30003", {{true, "兄弟，借我点铁锭"}, {false, "来基地拿"}}, 4, 0},
        {"30004", {{true, "晚安"}}, 5, 0},
        {"30005", {}, 0, 0},
        {"40001", {{true, "看到你在频道里的建筑了，太厉害了！"}, {true, "能加个好友吗？"}}, 0, 2},
    };
    for (const Seed& seed : seeds)
        addOneToOne(s, seed);

    addGroup(s, QStringLiteral("group-1"), QStringLiteral("周末开黑小分队"),
             {demo, "10002", "10003", "10004", "10005"},
             {{"10003", "今晚谁上线？"}, {"10002", "我！"}, {"10001", "算我一个"}, {"10005", "八点见"}}, 4);
    addGroup(s, QStringLiteral("group-2"), QStringLiteral("红石研究所"), {"10004", demo, "30006", "30007"},
             {{"30006", "新的自动农场图纸放群文件了"}, {"10004", "收到，晚上试试"}}, 0);
    QStringList big{"30010", demo};
    for (int i = 0; i < 43; ++i)
        big << QString::number(30011 + i);
    addGroup(s, QStringLiteral("group-3"), QStringLiteral("欧沃生存服玩家群"), big,
             {{"30010", "欢迎新朋友，进服先看公告"},
              {"30015", "今天的活动几点开始？"},
              {"30010", "晚上九点，主城集合"},
              {"30021", "要带什么装备吗？"},
              {"30010", "带够食物和火把就行"},
              {"30033", "我能带朋友一起来吗"},
              {"30010", "可以，先让他申请进群"},
              {"30018", "主城在哪个坐标？"},
              {"30027", "出生点往东两百格"},
              {"30018", "谢谢！"},
              {"30040", "今晚有抽奖吗 🎉"},
              {"30010", "有，头奖是限定头像框"},
              {"30052", "冲冲冲"},
              {"30015", "我先去囤点烟花"},
              {"30033", "九点见"}},
             12);

    // Invitation cards: one to join, one already expired.
    appendSeeded(s, oneToOneId(demo, QStringLiteral("10003")), QStringLiteral("10003"),
                 QStringLiteral("channel_invite"),
                 inviteContent("/dev/media/server-icon/20004.png", "欧沃官方玩家社区", 2048, false, "OVHELLO",
                               Json(QDateTime::currentDateTime().addDays(5).toString(Qt::ISODate))),
                 120);
    appendSeeded(s, QStringLiteral("group-1"), QStringLiteral("10002"), QStringLiteral("channel_invite"),
                 inviteContent("/dev/media/server-icon/20001.png", "周末开黑小分队", 128, true, "OVOLD1",
                               Json(QDateTime::currentDateTime().addDays(-1).toString(Qt::ISODate))),
                 600);
}

Json membersPage(ConversationState& s, const Conversation& c, const DevRequest& r) {
    const int current = qMax(1, r.queryValue("currentPage").toInt());
    const int size = qBound(1, r.queryValue("pageSize").toInt(), 100);
    Json list = Json::array();
    const int from = (current - 1) * size;
    for (int i = from; i < qMin(int(c.members.size()), from + size); ++i) {
        const Profile& p = s.account->profile(c.members.at(i));
        const QString picture = s.account->mediaUrl(p.headPortrait);
        list.push_back(Json{{"role", c.members.at(i) == c.owner ? "owner" : "member"},
                            {"userId", p.id},
                            {"nickname", p.nickname},
                            {"nicknameCode", p.nicknameCode()},
                            {"headPortrait", picture.isEmpty() ? Json() : Json(picture)},
                            {"online", p.online}});
    }
    const int pages = (int(c.members.size()) + size - 1) / size;
    return Json{{"list", list},
                {"isNested", current < pages},
                {"totalPages", pages},
                {"totalCount", c.members.size()}};
}

// Pictures and icons inside a message's JSON text as addresses on the request's host.
QString contentWithMediaUrls(const DevRequest& r, const QString& content) {
    try {
        return dumpJsonText(withMediaUrls(r, parseJson(content)));
    } catch (const std::exception&) {
        return content;
    }
}

Json recordsPage(ConversationState& s, const Conversation& c, const DevRequest& r) {
    const int current = qMax(1, r.queryValue("currentPage").toInt());
    const int size = qBound(1, r.queryValue("pageSize").toInt(), 100);
    const int count = int(c.records.size());
    Json list = Json::array();
    // Page 1 holds the newest messages, newest first.
    const int from = count - 1 - (current - 1) * size;
    for (int i = from; i > from - size && i >= 0; --i) {
        Json record = recordJson(s, c.records[size_t(i)]);
        record["content"] = contentWithMediaUrls(r, c.records[size_t(i)].content);
        list.push_back(std::move(record));
    }
    const int pages = (count + size - 1) / size;
    return withMediaUrls(
        r, Json{{"list", list}, {"isNested", current < pages}, {"totalPages", pages}, {"totalCount", count}});
}

QStringList idsOf(const Json& j) {
    QStringList ids;
    if (j.contains("userIds") && j["userIds"].is_array())
        for (const Json& id : j["userIds"])
            ids << idTextOf(id);
    ids.removeAll(QString());
    return ids;
}

// The member's conversation `id`; two friends always have their one-to-one conversation, made
// the first time either of them opens it (a friendship seeded or accepted since). Null when there
// is none.
Conversation* conversationOf(ConversationState& s, const QString& id, const QString& uid) {
    const auto it = s.conversations.find(id);
    if (it != s.conversations.end())
        return it->members.contains(uid) ? &*it : nullptr;
    for (const QString& other : s.account->friends.value(uid))
        if (oneToOneId(uid, other) == id) {
            Conversation& c = s.conversations[id];
            c.id = id;
            c.members = {uid, other};
            c.lastTime = isoNow(); // opened now: the top of the list
            return &c;
        }
    return nullptr;
}

using Handler = std::function<DevReply(ConversationState&, Conversation&, const DevRequest&, const QString&)>;

// Runs `handler` on the member's conversation named by the path or "sessionId".
DevHandler withConversation(const std::shared_ptr<ConversationState>& s, Handler handler) {
    return authed(s->account, [s, handler](const DevRequest& r, const QString& uid) {
        QString id = r.params.value(QStringLiteral("id"));
        if (id.isEmpty())
            id = r.queryValue("sessionId");
        if (id.isEmpty())
            id = readIdText(r.json(), "sessionId");
        Conversation* c = conversationOf(*s, id, uid);
        if (!c)
            return fail(500, QStringLiteral("会话不存在"));
        return handler(*s, *c, r, uid);
    });
}

void registerRoutes(DevBackend& b, const std::shared_ptr<ConversationState>& s) {
    b.api("GET", "/friendSession/getSessionList",
          authed(s->account, [s](const DevRequest& r, const QString& uid) {
              std::vector<const Conversation*> mine;
              for (const Conversation& c : std::as_const(s->conversations))
                  if (c.members.contains(uid) && !c.closedBy.contains(uid))
                      mine.push_back(&c);
              std::sort(mine.begin(), mine.end(), [](const Conversation* x, const Conversation* y) {
                  return x->lastTime != y->lastTime ? x->lastTime > y->lastTime : x->id < y->id;
              });
              Json list = Json::array();
              for (const Conversation* c : mine)
                  list.push_back(sessionJson(*s, *c, uid));
              return ok(withMediaUrls(r, list));
          }));
    b.api("GET", "/friendSession/getSessionItem/:id",
          withConversation(s,
                           [](ConversationState& st, Conversation& c, const DevRequest& r,
                              const QString& uid) { return ok(withMediaUrls(r, sessionJson(st, c, uid))); }));
    b.api("POST", "/friendSession/closeSession/:id",
          withConversation(s, [](ConversationState&, Conversation& c, const DevRequest&, const QString& uid) {
              c.closedBy.insert(uid);
              return ok();
          }));
    b.api("POST", "/friendSession/exitGroup/:id",
          withConversation(
              s, [](ConversationState& st, Conversation& c, const DevRequest&, const QString& uid) {
                  if (!c.group)
                      return fail(500, QStringLiteral("只能退出群组"));
                  c.members.removeAll(uid);
                  st.unread[uid].remove(c.id);
                  pushToMembers(st, c, QStringLiteral("chat_update_session"), Json{{"sessionId", c.id}});
                  return ok();
              }));
    b.api("POST", "/friendSession/markRead/:id",
          withConversation(s,
                           [](ConversationState& st, Conversation& c, const DevRequest&, const QString& uid) {
                               st.unread[uid].remove(c.id);
                               return ok();
                           }));
    b.api("POST", "/friendSession/createGroup",
          authed(s->account, [s](const DevRequest& r, const QString& uid) {
              QStringList members{uid};
              members << idsOf(r.json());
              members.removeDuplicates();
              if (members.size() < 2)
                  return fail(500, QStringLiteral("请选择会话成员"));
              if (members.size() == 2) {
                  const QString id = oneToOneId(members[0], members[1]);
                  Conversation& c = s->conversations[id];
                  if (c.id.isEmpty()) {
                      c.id = id;
                      c.members = members;
                  }
                  c.closedBy.remove(uid);
                  return ok(withMediaUrls(r, sessionJson(*s, c, uid)));
              }
              Conversation c;
              c.id = s->newId("group-new-");
              c.group = true;
              c.owner = uid;
              c.members = members;
              QStringList names;
              for (const QString& id : members.mid(0, 3))
                  names << s->account->profile(id).nickname;
              c.title =
                  names.join(QStringLiteral("、")) + (members.size() > 3 ? QStringLiteral("等") : QString());
              c.lastTime = isoNow();
              const Json view = sessionJson(*s, c, uid);
              s->conversations.insert(c.id, c);
              pushToMembers(*s, c, QStringLiteral("chat_create_session"), Json{{"id", c.id}});
              return ok(withMediaUrls(r, view));
          }));
    b.api(
        "POST", "/friendSession/reviseTitle",
        withConversation(s, [](ConversationState& st, Conversation& c, const DevRequest& r, const QString&) {
            const QString title = readString(r.json(), "title").trimmed();
            if (!c.group || title.isEmpty())
                return fail(500, QStringLiteral("群组名称不能为空"));
            c.title = title.left(30);
            pushToMembers(st, c, QStringLiteral("chat_update_session"), Json{{"sessionId", c.id}});
            return ok();
        }));
    b.api("GET", "/friendSession/getGroupUsers",
          withConversation(s, [](ConversationState& st, Conversation& c, const DevRequest& r,
                                 const QString&) { return ok(withMediaUrls(r, membersPage(st, c, r))); }));
    b.api(
        "POST", "/friendSession/addUserGroup",
        withConversation(s, [](ConversationState& st, Conversation& c, const DevRequest& r, const QString&) {
            if (!c.group)
                return fail(500, QStringLiteral("只能向群组添加成员"));
            for (const QString& id : idsOf(r.json()))
                if (!c.members.contains(id))
                    c.members << id;
            pushToMembers(st, c, QStringLiteral("chat_update_session"), Json{{"sessionId", c.id}});
            return ok();
        }));
    b.api("GET", "/friendRecord/getFriendRecord",
          withConversation(s, [](ConversationState& st, Conversation& c, const DevRequest& r,
                                 const QString&) { return ok(recordsPage(st, c, r)); }));
    b.api("POST", "/friendRecord/doSend",
          withConversation(
              s, [s](ConversationState& st, Conversation& c, const DevRequest& r, const QString& uid) {
                  const Json j = r.json();
                  const QString content = readIdText(j, "content");
                  const QString type = readString(j, "type", QStringLiteral("text"));
                  if (content.isEmpty())
                      return fail(500, QStringLiteral("消息不能为空"));
                  deliver(st, c, newRecord(st, c, uid, content, type));
                  if (!c.group && c.members.contains(kBotId) && uid != kBotId)
                      botAnswers(s, c.id);
                  return ok();
              }));
}

// POST "/dev/push-demo" kinds "chat" (a friend writes into a seeded conversation, the long one
// unless "sessionId" names another) and "session_unread" (that conversation's count again).
void registerPushDemos(DevBackend& b, const std::shared_ptr<ConversationState>& s) {
    const auto target = [s](const DevRequest& r) -> Conversation* {
        const QString demo = DevBackend::demoUserId();
        const QString id = readString(r.json(), "sessionId", oneToOneId(demo, QStringLiteral("10002")));
        const auto it = s->conversations.find(id);
        return it == s->conversations.end() ? nullptr : &*it;
    };
    b.addPushDemo(QStringLiteral("chat"), [s, target](const DevRequest& r) {
        Conversation* c = target(r);
        if (!c)
            return fail(400, QStringLiteral("会话不存在"));
        const QString demo = DevBackend::demoUserId();
        const QString author =
            c->group ? c->members.value(c->members.front() == demo ? 1 : 0) : otherMember(*c, demo);
        const QString line =
            readString(r.json(), "text", kBotAnswers.at(int(c->records.size()) % kBotAnswers.size()));
        Record record = newRecord(*s, *c, author, plainDocument(line));
        const Json sent = recordJson(*s, record);
        deliver(*s, *c, std::move(record));
        return ok(
            Json{{"type", "chat_new_msg"}, {"body", sent}, {"connections", s->backend().pushConnections()}});
    });
    b.addPushDemo(QStringLiteral("session_unread"), [s, target](const DevRequest& r) {
        Conversation* c = target(r);
        if (!c)
            return fail(400, QStringLiteral("会话不存在"));
        const Json body{{"sessionId", c->id},
                        {"unreadCount", s->unread.value(DevBackend::demoUserId()).value(c->id)}};
        s->backend().push(DevBackend::demoUserId(), QStringLiteral("friend_session_unread"), body);
        return ok(Json{{"type", "friend_session_unread"},
                       {"body", body},
                       {"connections", s->backend().pushConnections()}});
    });
}

} // namespace

void registerConversationRoutes(DevBackend& backend, const std::shared_ptr<AccountState>& account) {
    auto state = std::make_shared<ConversationState>();
    state->account = account;
    seedConversations(*state);
    registerRoutes(backend, state);
    registerPushDemos(backend, state);
    backend.setMessageWriter([state](const QString& sessionId, const QString& userId, const QString& type,
                                     const QString& content) {
        Conversation* c = conversationOf(*state, sessionId, userId);
        if (!c)
            return false;
        deliver(*state, *c, newRecord(*state, *c, userId, content, type));
        return true;
    });
}

} // namespace orvo::dev
