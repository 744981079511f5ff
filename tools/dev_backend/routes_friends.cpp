// Friend endpoints of the development backend: the friend and online-friend pages, deleting a
// friend, friend requests (received, sent, answering, sending, the unanswered count) and the
// blacklist. Seeded around the demo user: 64 friends (a third online, some without a picture),
// 40 more users to find, requests in every state and three blocked users.
#include "account_state.h"
#include "dev_routes.h"

#include <algorithm>

namespace orvo::dev {

namespace {

// Nicknames of the demo user's friends beyond the community's first four.
const char* const kFriendNames[] = {
    "夜空中最亮的星", "青柠汽水",   "半糖主义", "山河远阔",   "苦力怕克星", "末影珍珠",   "红石工程师",
    "风起长林",       "一只咸鱼",   "柠檬不酸", "云上的猫",   "奶茶三分糖", "凌晨四点",   "海盐芝士",
    "追风少年",       "白桃乌龙",   "林间小鹿", "雾里看花",   "西瓜太郎",   "月下独酌",   "钻石矿工",
    "熊猫滚滚",       "桃之夭夭",   "南山南",   "北极光",     "旅行青蛙",   "像素画家",   "摸鱼达人",
    "夏日限定",       "麦田守望",   "星辰之夜", "星辰旅人",   "橘猫不胖",   "烤红薯",     "长安月",
    "小满",           "不二",       "阿飞",     "大橙子",     "小柚子",     "老猫",       "浪客剑心",
    "棉花糖",         "无敌小钢炮", "蓝莓派",   "鲸落",       "拾光者",     "晴天娃娃",   "沙漠之狐",
    "凉白开",         "芒果布丁",   "竹林听雨", "天台的风",   "萤火虫",     "铁匠铺老板", "猎户座",
    "晚安喵",         "花卷",       "薄荷糖",   "开黑小分队",
};

// Users the demo user can find and ask; several share the prefix "星辰".
const char* const kOtherNames[] = {
    "C++ 玩家",   "星辰守望者",   "星辰小熊",   "星辰之海", "星辰摘月", "深海潜水员", "烈焰战神", "冰霜法师",
    "流浪诗人",   "咖啡不加糖",   "雨后彩虹",   "黑曜石",   "金苹果",   "史莱姆",     "小怪兽",   "雪糕刺客",
    "樱桃小丸子", "孤独的牧羊人", "风之旅人",   "荒野猎人", "牛奶咖啡", "快乐星球",   "小蜗牛",   "大白鲨",
    "追光者",     "骑士团长",     "锅包肉",     "酸菜鱼",   "螺蛳粉",   "菠萝包",     "月光宝盒", "逆风飞翔",
    "时光机",     "纸飞机",       "白日梦想家", "星河滚烫", "废柴联盟", "猫头鹰先生", "稻香",
};

QString sessionIdOf(QString a, QString b) {
    if (b < a)
        std::swap(a, b);
    return QStringLiteral("session-%1-%2").arg(a, b);
}

// A seeded picture: every seventh user has none, every fifth a vector one.
QString seededPicture(const QString& id, int i) {
    if (i % 7 == 6)
        return {};
    return QStringLiteral("avatar/%1.%2").arg(id, i % 5 == 4 ? QStringLiteral("svg") : QStringLiteral("png"));
}

void addProfile(AccountState& s, const QString& id, const char* nickname, int i, bool online) {
    s.profiles.insert(id,
                      Profile{id, "", QString::fromUtf8(nickname), QString::number(1000 + (i * 733) % 9000),
                              seededPicture(id, i), QStringLiteral("banner/%1.png").arg(id), "", "",
                              isoDaysAgo(200 + i), isoDaysAgo(i % 30), online});
    s.otherUsers << id;
}

void befriend(AccountState& s, const QString& a, const QString& b) {
    if (!s.friends[a].contains(b))
        s.friends[a].prepend(b);
    if (!s.friends[b].contains(a))
        s.friends[b].prepend(a);
}

void unfriend(AccountState& s, const QString& a, const QString& b) {
    s.friends[a].removeAll(b);
    s.friends[b].removeAll(a);
}

void seedFriends(AccountState& s) {
    const QString demo = DevBackend::demoUserId();
    QStringList friends{"10002", "10003", "10004", "10005"};
    int i = 0;
    for (const char* name : kFriendNames) {
        const QString id = QString::number(30001 + i);
        addProfile(s, id, name, i, i % 3 == 0);
        friends << id;
        ++i;
    }
    i = 0;
    for (const char* name : kOtherNames) {
        addProfile(s, QString::number(40001 + i), name, i + 3, i % 4 == 0);
        ++i;
    }
    // Oldest friendship first, so the list starts with the newest.
    for (const QString& id : friends)
        befriend(s, demo, id);

    struct Ask {
        const char* from;
        const char* to;
        const char* state;
        const char* content;
        int daysAgo;
    };
    const Ask asks[] = {
        {"40005", "10001", "refuse", "周末一起打末影龙吗？", 20},
        {"30059", "10001", "ok", "我是开黑小分队的，加个好友吧", 12},
        {"10001", "40012", "refuse", "你好，在服务器里见过你", 9},
        {"30058", "10001", "ok", "上次一起打副本的那个", 6},
        {"10001", "30057", "ok", "我们在同一个频道", 5},
        {"10001", "40003", "wait", "你好，想和你一起玩生存服", 2},
        {"10001", "40020", "wait", "", 1},
        {"40002", "10001", "wait", "", 1},
        {"40001", "10001", "wait", "看到你在频道里的建筑了，太厉害了！求带", 0},
        {"40004", "10001", "wait", "你好，我想添加您为好友", 0},
    };
    for (const Ask& a : asks)
        s.asks.push_back({s.newId("ask-"), a.from, a.to, a.state, QString::fromUtf8(a.content),
                          isoDaysAgo(a.daysAgo, 9 + a.daysAgo % 12)});

    const std::pair<const char*, int> blocked[] = {{"40010", 30}, {"40013", 8}, {"40007", 1}};
    for (const auto& [id, days] : blocked)
        s.blacklist.push_back({s.newId("bl-"), demo, id, isoDaysAgo(days, 22)});
}

int unansweredFor(const AccountState& s, const QString& userId) {
    return int(std::count_if(s.asks.begin(), s.asks.end(), [&userId](const FriendAskRecord& a) {
        return a.to == userId && a.state == QLatin1String("wait");
    }));
}

void pushUnanswered(AccountState& s, const QString& userId) {
    s.backend->push(userId, QStringLiteral("friend_ask_unread"),
                    Json{{"unreadCount", unansweredFor(s, userId)}});
}

Json friendJson(const AccountState& s, const QString& owner, const Profile& u) {
    const QString picture = s.mediaUrl(u.headPortrait);
    return Json{{"sessionId", sessionIdOf(owner, u.id)},
                {"userId", u.id},
                {"nickname", u.nickname},
                {"nicknameCode", u.nicknameCode()},
                {"headPortrait", picture.isEmpty() ? Json() : Json(picture)},
                {"isOnline", u.online}};
}

Json askJson(AccountState& s, const FriendAskRecord& a, const QString& other) {
    const Profile& u = s.profile(other);
    Json j{{"id", a.id},
           {"userId", a.from},
           {"userIdTo", a.to},
           {"state", a.state},
           {"content", a.content},
           {"createTime", a.createTime},
           {"nickname", u.nickname},
           {"nicknameCode", u.nicknameCode()}};
    if (!u.headPortrait.isEmpty())
        j["headPortrait"] = s.mediaUrl(u.headPortrait);
    return j;
}

bool blocks(const AccountState& s, const QString& owner, const QString& other) {
    return std::any_of(s.blacklist.begin(), s.blacklist.end(),
                       [&](const BlacklistEntry& e) { return e.owner == owner && e.blocked == other; });
}

// A seeded user who is neither a friend of `userId` nor already waiting for an answer from them.
QString nextAsker(const AccountState& s, const QString& userId) {
    for (const QString& id : s.otherUsers) {
        if (id == userId || s.friends.value(userId).contains(id) || blocks(s, userId, id))
            continue;
        const bool waiting = std::any_of(s.asks.begin(), s.asks.end(), [&](const FriendAskRecord& a) {
            return a.from == id && a.to == userId && a.state == QLatin1String("wait");
        });
        if (!waiting)
            return id;
    }
    return {};
}

void registerRelations(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    auto friendPage = [s](const DevRequest& r, const QString& uid, bool onlineOnly) {
        const QString keyword = r.queryValue("keyword").trimmed();
        std::vector<Json> items;
        for (const QString& id : s->friends.value(uid)) {
            const Profile& u = s->profile(id);
            if ((onlineOnly && !u.online) || (!keyword.isEmpty() && !u.nickname.contains(keyword)))
                continue;
            items.push_back(friendJson(*s, uid, u));
        }
        return ok(pageOf(items, r));
    };
    b.api("GET", "/friendRelation/friendPage",
          authed(s, [friendPage](const DevRequest& r, const QString& uid) {
              return friendPage(r, uid, false);
          }));
    b.api("GET", "/friendRelation/friendOnlinePage",
          authed(s,
                 [friendPage](const DevRequest& r, const QString& uid) { return friendPage(r, uid, true); }));
    b.api("POST", "/friendRelation/deleteFriend/:userId",
          authed(s, [s](const DevRequest& r, const QString& uid) {
              const QString other = r.params.value("userId");
              if (!s->friends.value(uid).contains(other))
                  return fail(500, QStringLiteral("对方不是您的好友"));
              unfriend(*s, uid, other);
              return ok();
          }));
}

void registerAsks(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    b.api("GET", "/friendAsk/beAskList", authed(s, [s](const DevRequest&, const QString& uid) {
              Json list = Json::array();
              for (auto it = s->asks.rbegin(); it != s->asks.rend(); ++it)
                  if (it->to == uid)
                      list.push_back(askJson(*s, *it, it->from));
              return ok(list);
          }));
    b.api("GET", "/friendAsk/myAskList", authed(s, [s](const DevRequest&, const QString& uid) {
              Json list = Json::array();
              for (auto it = s->asks.rbegin(); it != s->asks.rend(); ++it)
                  if (it->from == uid)
                      list.push_back(askJson(*s, *it, it->to));
              return ok(list);
          }));
    b.api("GET", "/friendAsk/unreadCount", authed(s, [s](const DevRequest&, const QString& uid) {
              return ok(Json{{"unreadCount", unansweredFor(*s, uid)}});
          }));
    b.api("POST", "/friendAsk/acceptOrRefuse", authed(s, [s](const DevRequest& r, const QString& uid) {
              const Json j = r.json();
              const QString id = readString(j, "id");
              const QString state = readString(j, "state");
              if (state != QLatin1String("ok") && state != QLatin1String("refuse"))
                  return fail(500, QStringLiteral("state 只能是 ok 或 refuse"));
              const auto ask = std::find_if(s->asks.begin(), s->asks.end(), [&](const FriendAskRecord& a) {
                  return a.id == id && a.to == uid;
              });
              if (ask == s->asks.end())
                  return fail(500, QStringLiteral("好友请求不存在"));
              if (ask->state != QLatin1String("wait"))
                  return fail(500, QStringLiteral("该好友请求已处理"));
              ask->state = state;
              // Accepting makes both friends, with their one-to-one conversation.
              if (state == QLatin1String("ok"))
                  befriend(*s, uid, ask->from);
              pushUnanswered(*s, uid);
              return ok(true);
          }));
    b.api("POST", "/friendAsk/friendRequest", authed(s, [s](const DevRequest& r, const QString& uid) {
              const Json j = r.json();
              const QString to = readString(j, "userIdTo");
              const QString content = readString(j, "content").trimmed();
              if (to == uid)
                  return fail(500, QStringLiteral("不能添加自己为好友"));
              if (!s->profiles.contains(to))
                  return fail(500, QStringLiteral("用户不存在"));
              if (content.size() > 100)
                  return fail(500, QStringLiteral("附言不能超过 100 个字"));
              if (s->friends.value(uid).contains(to))
                  return fail(500, QStringLiteral("对方已经是您的好友"));
              if (blocks(*s, to, uid))
                  return fail(500, QStringLiteral("对方拒绝接收您的好友请求"));
              const bool waiting = std::any_of(s->asks.begin(), s->asks.end(), [&](const FriendAskRecord& a) {
                  return a.from == uid && a.to == to && a.state == QLatin1String("wait");
              });
              if (waiting)
                  return fail(500, QStringLiteral("已发送过好友请求，请耐心等待对方回复"));
              s->asks.push_back({s->newId("ask-"), uid, to, "wait", content, isoNow()});
              pushUnanswered(*s, to);
              return ok();
          }));
    // POST "/dev/push-demo" {"kind": "ask_unread"}: a seeded user asks the demo user first, so
    // the pushed count and the request page agree.
    b.addPushDemo(QStringLiteral("ask_unread"), [s](const DevRequest&) {
        const QString demo = DevBackend::demoUserId();
        const QString from = nextAsker(*s, demo);
        if (!from.isEmpty())
            s->asks.push_back(
                {s->newId("ask-"), from, demo, "wait", QStringLiteral("你好，我想添加您为好友"), isoNow()});
        const Json body{{"unreadCount", unansweredFor(*s, demo)}};
        s->backend->push(demo, QStringLiteral("friend_ask_unread"), body);
        return ok(Json{
            {"type", "friend_ask_unread"}, {"body", body}, {"connections", s->backend->pushConnections()}});
    });
}

void registerBlacklist(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    b.api("GET", "/userBlacklist/getBlacklist", authed(s, [s](const DevRequest& r, const QString& uid) {
              std::vector<Json> items;
              for (auto it = s->blacklist.rbegin(); it != s->blacklist.rend(); ++it) {
                  if (it->owner != uid)
                      continue;
                  const Profile& u = s->profile(it->blocked);
                  items.push_back(Json{{"id", it->id},
                                       {"userId", it->owner},
                                       {"beUserId", it->blocked},
                                       {"createTime", it->createTime},
                                       {"nickname", u.nickname},
                                       {"nicknameCode", u.nicknameCode()},
                                       {"headPortrait", s->mediaUrl(u.headPortrait)}});
              }
              return ok(pageOf(items, r));
          }));
    b.api("POST", "/userBlacklist/addToBlacklist/:userId",
          authed(s, [s](const DevRequest& r, const QString& uid) {
              const QString target = r.params.value("userId");
              if (target == uid)
                  return fail(500, QStringLiteral("不能将自己加入黑名单"));
              if (!s->profiles.contains(target))
                  return fail(500, QStringLiteral("用户不存在"));
              if (!blocks(*s, uid, target))
                  s->blacklist.push_back({s->newId("bl-"), uid, target, isoNow()});
              return ok();
          }));
    b.api("POST", "/userBlacklist/removeFromBlacklist/:entryId",
          authed(s, [s](const DevRequest& r, const QString& uid) {
              const QString id = r.params.value("entryId");
              const auto entry =
                  std::find_if(s->blacklist.begin(), s->blacklist.end(),
                               [&](const BlacklistEntry& e) { return e.id == id && e.owner == uid; });
              if (entry == s->blacklist.end())
                  return fail(500, QStringLiteral("黑名单记录不存在"));
              s->blacklist.erase(entry);
              return ok();
          }));
}

} // namespace

void registerFriendRoutes(DevBackend& backend, const std::shared_ptr<AccountState>& state) {
    seedFriends(*state);
    registerRelations(backend, state);
    registerAsks(backend, state);
    registerBlacklist(backend, state);
}

} // namespace orvo::dev
