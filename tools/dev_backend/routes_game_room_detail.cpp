// A room's page: the room's record, its members with the latencies that simulated members push
// every 5 s, the owner's door, transfer and kick, and the room chat with its paged history.
// POST "/dev/game-room/member" lets a simulated member join or leave, or hands the room to the
// signed-in member.
#include "dev_backend.h"
#include "dev_game_rooms.h"
#include "dev_routes.h"
#include "foundation/iso_time.h"

#include <QDateTime>
#include <QHash>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace orvo::dev {

namespace {

constexpr int kLatencyTickMs = 5000;
constexpr int kReplyDelayMs = 1500;
constexpr int kSeededChat = 120;
constexpr int kSystemLineAt = 70; // counted from the newest entry: on the second page

struct DevMember {
    QString userId;
    QString nickname;
    QString code;
    QString avatar;
    std::optional<QString> ip;
    std::optional<qint64> latency;
    bool direct = true;
    bool owner = false;
    bool simulated = true;
    int baseLatency = 30;
    int ticksToAddress = 0; // a member still waiting for its address gets one after these ticks
    int offlineEvery = 0;   // > 0: goes offline for three ticks out of this many
};

struct ChatEntry {
    QString id;
    QString userId;
    QString nickname;
    QString avatar;
    QString content;
    QDateTime createTime;
    bool system = false;
};

struct RoomState {
    std::vector<DevMember> members;
    std::vector<ChatEntry> chat; // oldest first
    int tick = 0;
    int joinedSoFar = 0;
};

struct Simulated {
    const char* name;
    const char* code;
    int latency;
    bool direct;
    int ticksToAddress;
    int offlineEvery;
};

const Simulated kSimulated[] = {
    {"小鹿", "2087", 28, true, 0, 0},
    {"夜猫子", "3141", 86, false, 0, 0},
    {"北风", "5520", 132, true, 4, 9},
};

const char* const kJoiners[] = {"路过的玩家", "青瓦", "摸鱼王", "秒表", "潜水员", "咸鱼"};

const char* const kChatLines[] = {
    "大家好，今晚一起开荒吗？",
    "我先把地图下好了",
    "房主开一下局域网世界",
    "我这边延迟有点高",
    "等我五分钟，马上来",
    "谁带了钻石镐",
    "集合点在出生点东边",
    "先砍树再挖矿",
    "我来搭个临时住所",
    "晚上别乱跑，小心苦力怕",
    "有人要一起去下界吗",
    "刚才掉线了，重新进一下",
    "这个种子不错",
    "我去找村庄",
    "羊毛够做床了",
    "明天继续",
};

const char* const kReplies[] = {"收到！", "好的，马上来", "哈哈哈", "我也是这么想的", "稍等一下"};

QString deltaText(const QString& line) {
    Json ops = Json::array();
    ops.push_back(Json{{"insert", line + QLatin1Char('\n')}});
    return dumpJsonText(ops);
}

// The line the LAN broadcast relay posts when the local game opens a world to the LAN.
QString lanWorldLine(const QString& world, const QString& address) {
    Json ops = Json::array();
    ops.push_back(Json{{"insert", "我已创建局域网世界【"}});
    ops.push_back(Json{{"insert", world}, {"attributes", Json{{"bold", true}}}});
    ops.push_back(Json{{"insert", "】，服务器地址："}});
    ops.push_back(
        Json{{"insert", address},
             {"attributes", Json{{"background", "#FF424242"}, {"color", "#FFFF9100"}, {"bold", true}}}});
    ops.push_back(Json{{"insert", "\n"}});
    return dumpJsonText(ops);
}

Json memberJson(const DevMember& m) {
    return Json{{"virtualIp", m.ip ? Json(*m.ip) : Json()},
                {"latency", m.latency ? Json(*m.latency) : Json()},
                {"isDirectMode", m.direct},
                {"isRoomKing", m.owner ? 1 : 0},
                {"userId", m.userId},
                {"nickname", m.nickname},
                {"nicknameCode", m.code},
                {"headPortrait", m.avatar},
                {"isOnline", true}};
}

Json chatJson(const QString& roomId, const ChatEntry& e) {
    Json j{{"id", e.id},
           {"gameRoomId", roomId},
           {"type", "text"},
           {"content", e.content},
           {"userId", e.userId},
           {"createTime", formatIsoDateTime(e.createTime)},
           {"nickname", e.nickname},
           {"headPortrait", e.avatar}};
    if (e.system)
        j["userType"] = "system";
    return j;
}

class RoomDetailState {
public:
    RoomDetailState(DevBackend& backend, std::shared_ptr<DevGameRooms> rooms)
        : m_backend(backend), m_rooms(std::move(rooms)) {
        m_ticker.setInterval(kLatencyTickMs);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_ticker.start();
    }

    DevGameRooms& rooms() { return *m_rooms; }

    // The room's members, made up the first time someone of the room asks; the asking user is in.
    RoomState& state(const DevRequest& r, const DemoRoom& room, const QString& userId) {
        const QString id = QString::number(room.id);
        auto it = m_states.find(id);
        if (it == m_states.end()) {
            it = m_states.insert(id, seed(r, room));
        }
        RoomState& s = *it;
        if (!userId.isEmpty() && !isMember(s, userId)) {
            DevMember me = realMember(r, userId);
            me.owner = false;
            me.ip = QStringLiteral("10.147.17.%1").arg(20 + int(s.members.size()));
            me.latency = 18;
            s.members.insert(s.members.begin() + 1, me);
        }
        m_rooms->room(id)->joinCount = int(s.members.size());
        return s;
    }

    RoomState* existing(const QString& roomId) {
        auto it = m_states.find(roomId);
        return it == m_states.end() ? nullptr : &*it;
    }

    static bool isMember(const RoomState& s, const QString& userId) {
        return std::any_of(s.members.begin(), s.members.end(),
                           [&](const DevMember& m) { return m.userId == userId; });
    }
    static DevMember* member(RoomState& s, const QString& userId) {
        for (DevMember& m : s.members)
            if (m.userId == userId)
                return &m;
        return nullptr;
    }

    // Frames to every signed-in user of the room (the simulated members have no connection).
    void pushToRoom(const RoomState& s, const QString& type, const Json& body, const QString& except = {}) {
        for (const DevMember& m : s.members)
            if (!m.simulated && m.userId != except)
                m_backend.push(m.userId, type, body);
    }

    // A signed-in member as every other answer shows that user.
    DevMember realMember(const DevRequest& r, const QString& userId) const {
        const Json user = m_backend.userView(r, userId);
        DevMember m;
        m.userId = userId;
        m.nickname = lenientString(user, "nickname", QStringLiteral("欧沃玩家"));
        m.code = lenientString(user, "nicknameCode", QStringLiteral("0001"));
        m.avatar = lenientString(user, "headPortrait");
        m.simulated = false;
        return m;
    }

    // The first member that matches becomes the only owner, first in the list, and every
    // signed-in member hears of it; false when none matches.
    template <class Pred> bool handOver(DemoRoom& room, RoomState& s, Pred matches) {
        const auto it = std::find_if(s.members.begin(), s.members.end(), matches);
        if (it == s.members.end())
            return false;
        for (DevMember& m : s.members)
            m.owner = false;
        it->owner = true;
        std::rotate(s.members.begin(), it, it + 1);
        const DevMember& owner = s.members.front();
        room.ownerName = owner.nickname;
        room.ownerCode = owner.code;
        room.ownerUserId = owner.simulated ? QString() : owner.userId;
        pushToRoom(s, QStringLiteral("game_king_transfer"),
                   Json{{"gameRoomId", QString::number(room.id)}, {"userId", owner.userId}});
        return true;
    }

    // A simulated member is a user of the backend too, so its profile card opens.
    void remember(const DevMember& m) {
        if (m.simulated && !m_backend.users().contains(m.userId))
            m_backend.users().insert(m.userId, Json{{"id", m.userId},
                                                    {"nickname", m.nickname},
                                                    {"nicknameCode", m.code},
                                                    {"tagNumber", m.code},
                                                    {"headPortrait", m.avatar},
                                                    {"online", true}});
    }

    // Pushed records carry their pictures as addresses on the backend's port.
    Json withAddresses(Json record) const {
        const QString avatar = lenientString(record, "headPortrait");
        if (avatar.startsWith(QLatin1String("/dev/")))
            record["headPortrait"] = QStringLiteral("http://127.0.0.1:%1").arg(m_backend.httpPort()) + avatar;
        return record;
    }

    DevMember joiner(RoomState& s) {
        const int n = s.joinedSoFar++;
        const QString name = QString::fromUtf8(kJoiners[n % std::size(kJoiners)]);
        DevMember m;
        m.userId = QStringLiteral("8%1").arg(7000 + n);
        m.nickname = n < int(std::size(kJoiners)) ? name : name + QString::number(n);
        m.code = QString::number(4000 + n);
        m.avatar = demoAvatar(m.nickname);
        m.ip = QStringLiteral("10.147.17.%1").arg(60 + n);
        m.baseLatency = 40 + (n * 23) % 90;
        m.latency = m.baseLatency;
        m.direct = n % 2 == 0;
        remember(m);
        return m;
    }

    void addChat(const QString& roomId, RoomState& s, ChatEntry e) {
        e.id = QStringLiteral("%1-%2").arg(roomId).arg(++m_chatIds);
        s.chat.push_back(std::move(e));
    }

    // A simulated member answers a message a moment later.
    void replySoon(const QString& roomId) {
        // The ticker as context: the answer is dropped with this state.
        QTimer::singleShot(kReplyDelayMs, &m_ticker, [this, roomId] {
            RoomState* s = existing(roomId);
            if (!s)
                return;
            const DevMember* speaker = nullptr;
            for (const DevMember& m : s->members)
                if (m.simulated && m.ip) {
                    speaker = &m;
                    break;
                }
            if (!speaker)
                return;
            ChatEntry e{QString(),
                        speaker->userId,
                        speaker->nickname,
                        speaker->avatar,
                        deltaText(QString::fromUtf8(kReplies[m_chatIds % std::size(kReplies)])),
                        QDateTime::currentDateTime()};
            addChat(roomId, *s, e);
            pushToRoom(*s, QStringLiteral("game_room_chat"), withAddresses(chatJson(roomId, s->chat.back())));
        });
    }

private:
    RoomState seed(const DevRequest& r, const DemoRoom& room) {
        RoomState s;
        DevMember owner;
        if (!room.ownerUserId.isEmpty()) {
            owner = realMember(r, room.ownerUserId);
        } else {
            owner.userId = ownerIdOf(room);
            owner.nickname = room.ownerName;
            owner.code = room.ownerCode;
            owner.avatar = demoAvatar(room.ownerName);
        }
        owner.owner = true;
        remember(owner);
        owner.ip = QStringLiteral("10.147.17.1");
        owner.latency = 0;
        s.members.push_back(owner);
        int host = 2;
        for (const Simulated& sim : kSimulated) {
            DevMember m;
            m.userId = QStringLiteral("9") + QString::fromLatin1(sim.code);
            m.nickname = QString::fromUtf8(sim.name);
            m.code = QString::fromLatin1(sim.code);
            m.avatar = demoAvatar(m.nickname);
            m.baseLatency = sim.latency;
            m.direct = sim.direct;
            m.ticksToAddress = sim.ticksToAddress;
            m.offlineEvery = sim.offlineEvery;
            if (sim.ticksToAddress == 0) {
                m.ip = QStringLiteral("10.147.17.%1").arg(host);
                m.latency = sim.latency;
            }
            ++host;
            if (m.userId != owner.userId) {
                remember(m);
                s.members.push_back(m);
            }
        }
        seedChat(QString::number(room.id), s);
        return s;
    }

    void seedChat(const QString& roomId, RoomState& s) {
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < kSeededChat; ++i) {
            const int fromNewest = kSeededChat - 1 - i;
            const DevMember& speaker = s.members[size_t(i) % s.members.size()];
            ChatEntry e{QString(),      speaker.userId, speaker.nickname,
                        speaker.avatar, QString(),      now.addSecs(-qint64(fromNewest) * 97 - 60)};
            if (fromNewest == kSystemLineAt) {
                const DevMember& owner = s.members.front();
                e.userId = owner.userId;
                e.nickname = owner.nickname;
                e.avatar = owner.avatar;
                e.content = lanWorldLine(QStringLiteral("周末生存服"), QStringLiteral("10.147.17.1:25565"));
                e.system = true;
            } else {
                e.content = deltaText(QString::fromUtf8(kChatLines[size_t(i) % std::size(kChatLines)]));
            }
            addChat(roomId, s, std::move(e));
        }
    }

    // Every simulated member's latency drifts; one waits for its address, then drops out now and
    // then.
    void tick() {
        for (auto it = m_states.begin(); it != m_states.end(); ++it) {
            RoomState& s = *it;
            ++s.tick;
            for (DevMember& m : s.members) {
                if (!m.simulated)
                    continue;
                if (!m.ip) {
                    if (s.tick < m.ticksToAddress)
                        continue;
                    m.ip = QStringLiteral("10.147.17.%1").arg(40 + s.tick % 50);
                    pushToRoom(s, QStringLiteral("game_user_join_room"), withAddresses(memberJson(m)));
                }
                if (m.owner)
                    continue;
                const bool offline = m.offlineEvery > 0 && s.tick % m.offlineEvery < 3;
                const int wobble = int((s.tick * 37 + m.code.toInt()) % 21) - 10;
                m.latency = offline ? -1 : std::max(3, m.baseLatency + wobble);
                pushToRoom(s, QStringLiteral("game_king_latency"),
                           Json{{"userId", m.userId}, {"latency", *m.latency}, {"isDirectMode", m.direct}});
            }
        }
    }

    DevBackend& m_backend;
    std::shared_ptr<DevGameRooms> m_rooms;
    QHash<QString, RoomState> m_states;
    QTimer m_ticker;
    qint64 m_chatIds = 0;
};

Json roomInfoJson(const DevRequest& r, DevGameRooms& rooms, const DemoRoom& room) {
    const Json game = devGameRecord(room.gameId);
    return withMediaUrls(
        r, Json{{"id", QString::number(room.id)},
                {"gameRoomName", room.title},
                {"maxHeadcount", room.maxHeadcount},
                {"joinUserTotal", room.joinCount},
                {"roomNo", room.roomNo},
                {"roomShareCode", room.shareCode},
                {"isAllowJoin", room.allowJoin},
                {"gameId", room.gameId},
                {"gameName", gameName(room.gameId)},
                {"gameIcon", game.value("icon", Json())},
                {"gameBackground", game.value("background", Json())},
                {"gameSummary", game.value("summary", Json())},
                {"gameIntroduction", game.value("introduction", Json())},
                {"gameTutorialAddress", DevBackend::origin(r) + QStringLiteral("/dev/notice/help")},
                {"nodeName", rooms.nodeName(room.nodeId)}});
}

} // namespace

void registerGameRoomDetailRoutes(DevBackend& backend, std::shared_ptr<DevGameRooms> rooms) {
    auto state = std::make_shared<RoomDetailState>(backend, std::move(rooms));

    // The room of a request and its members, or the failure to answer.
    struct Found {
        DemoRoom* room = nullptr;
        RoomState* members = nullptr;
    };
    const auto find = [state](const DevRequest& r, const QString& roomId, const QString& userId) {
        Found f;
        f.room = state->rooms().room(roomId);
        if (f.room)
            f.members = &state->state(r, *f.room, userId);
        return f;
    };
    const auto gone = [] { return fail(500, QStringLiteral("房间不存在或已解散")); };
    const auto notOwner = [](const RoomState& s, const QString& userId) {
        return s.members.empty() || s.members.front().userId != userId || !s.members.front().owner;
    };

    backend.api("GET", "/gameRooms/getRoomInfo",
                backend.signedIn([state, find, gone](const DevRequest& r, const QString& userId) {
                    const Found f = find(r, r.queryValue(QStringLiteral("gameRoomId")), userId);
                    if (!f.room)
                        return gone();
                    return ok(roomInfoJson(r, state->rooms(), *f.room));
                }));
    backend.api("GET", "/gameRoomUsers/getGameRoomUsers",
                backend.signedIn([find, gone](const DevRequest& r, const QString& userId) {
                    const Found f = find(r, r.queryValue(QStringLiteral("gameRoomId")), userId);
                    if (!f.room)
                        return gone();
                    Json list = Json::array();
                    for (const DevMember& m : f.members->members)
                        list.push_back(memberJson(m));
                    return ok(withMediaUrls(r, std::move(list)));
                }));
    backend.api("POST", "/gameRooms/allowJoinSetting",
                backend.signedIn([state, find, gone, notOwner](const DevRequest& r, const QString& userId) {
                    const Json j = r.json();
                    const Found f = find(r, readIdText(j, "gameRoomId"), userId);
                    if (!f.room)
                        return gone();
                    if (notOwner(*f.members, userId))
                        return fail(500, QStringLiteral("只有房主可以修改房门状态"));
                    f.room->allowJoin = lenientBool(j, "isAllowJoin", true);
                    state->rooms().announceUpdate(r, *f.room);
                    return ok();
                }));
    backend.api(
        "POST", "/gameRooms/kingTransfer",
        backend.signedIn([state, find, gone, notOwner](const DevRequest& r, const QString& userId) {
            const Json j = r.json();
            const Found f = find(r, readIdText(j, "gameRoomId"), userId);
            if (!f.room)
                return gone();
            if (notOwner(*f.members, userId))
                return fail(500, QStringLiteral("只有房主可以转让房主"));
            const QString target = readIdText(j, "userId");
            if (!state->handOver(*f.room, *f.members, [&](const DevMember& m) { return m.userId == target; }))
                return fail(500, QStringLiteral("该玩家不在房间中"));
            state->rooms().announceUpdate(r, *f.room);
            return ok();
        }));
    backend.api(
        "POST", "/gameRoomUsers/removeUser",
        backend.signedIn([&backend, state, find, gone, notOwner](const DevRequest& r, const QString& userId) {
            const Json j = r.json();
            const Found f = find(r, readIdText(j, "gameRoomId"), userId);
            if (!f.room)
                return gone();
            if (notOwner(*f.members, userId))
                return fail(500, QStringLiteral("只有房主可以踢出玩家"));
            const QString target = readIdText(j, "userId");
            if (target == userId)
                return fail(500, QStringLiteral("不能踢出自己"));
            DevMember* kicked = RoomDetailState::member(*f.members, target);
            if (!kicked)
                return fail(500, QStringLiteral("该玩家不在房间中"));
            const bool real = !kicked->simulated;
            std::erase_if(f.members->members, [&](const DevMember& m) { return m.userId == target; });
            f.room->joinCount = int(f.members->members.size());
            // Ids go out as numbers, as the production backend sends them.
            state->pushToRoom(*f.members, QStringLiteral("game_user_exit_room"),
                              Json{{"id", target.toLongLong()}});
            if (real)
                backend.push(target, QStringLiteral("game_user_kick_out"),
                             Json{{"gameRoomId", QString::number(f.room->id)}});
            state->rooms().announceUpdate(r, *f.room);
            return ok();
        }));
    backend.api("GET", "/gameRoomChat/getGameRoomChat",
                backend.signedIn([find, gone](const DevRequest& r, const QString& userId) {
                    const QString roomId = r.queryValue(QStringLiteral("gameRoomId"));
                    const Found f = find(r, roomId, userId);
                    if (!f.room)
                        return gone();
                    const int page = std::max(1, r.queryValue(QStringLiteral("currentPage")).toInt());
                    const int size = std::clamp(r.queryValue(QStringLiteral("pageSize")).toInt(), 1, 100);
                    const std::vector<ChatEntry>& chat = f.members->chat;
                    const int total = int(chat.size());
                    const int pages = (total + size - 1) / size;
                    Json list = Json::array();
                    // Newest first.
                    for (int i = (page - 1) * size; i < std::min(total, page * size); ++i)
                        list.push_back(chatJson(roomId, chat[size_t(total - 1 - i)]));
                    return ok(withMediaUrls(r, Json{{"list", list},
                                                    {"isNested", page < pages},
                                                    {"totalCount", total},
                                                    {"totalPages", pages}}));
                }));
    backend.api("POST", "/gameRoomChat/sendMessage",
                backend.signedIn([state, find, gone](const DevRequest& r, const QString& userId) {
                    const Json j = r.json();
                    const QString roomId = readIdText(j, "gameRoomId");
                    const Found f = find(r, roomId, userId);
                    if (!f.room)
                        return gone();
                    const QString content = lenientString(j, "content");
                    if (content.isEmpty())
                        return fail(500, QStringLiteral("消息内容不能为空"));
                    const bool system = lenientBool(j, "isSystem");
                    const DevMember* sender = RoomDetailState::member(*f.members, userId);
                    ChatEntry e{QString(),
                                userId,
                                sender ? sender->nickname : QString(),
                                sender ? sender->avatar : QString(),
                                content,
                                QDateTime::currentDateTime(),
                                system};
                    state->addChat(roomId, *f.members, std::move(e));
                    // The sender shows its own message already; a system line reaches everybody.
                    state->pushToRoom(*f.members, QStringLiteral("game_room_chat"),
                                      withMediaUrls(r, chatJson(roomId, f.members->chat.back())),
                                      system ? QString() : userId);
                    if (!system)
                        state->replySoon(roomId);
                    return ok();
                }));

    // {"gameRoomId", "action": "join", "leave" or "owner"}: a simulated member comes in, the last
    // one goes, or the first signed-in member becomes the owner.
    backend.control("POST", "/dev/game-room/member", [state](const DevRequest& r) {
        const Json j = r.json();
        const QString roomId = readIdText(j, "gameRoomId");
        RoomState* s = state->existing(roomId);
        DemoRoom* room = state->rooms().room(roomId);
        if (!s || !room)
            return fail(400, QStringLiteral("房间不存在，或还没有人打开过它的页面"));
        const QString action = lenientString(j, "action", QStringLiteral("join"));
        if (action == QLatin1String("join")) {
            const DevMember m = state->joiner(*s);
            s->members.push_back(m);
            room->joinCount = int(s->members.size());
            const Json record = withMediaUrls(r, memberJson(m));
            state->pushToRoom(*s, QStringLiteral("game_user_join_room"), record);
            return ok(record);
        }
        if (action == QLatin1String("leave")) {
            const auto last = std::find_if(s->members.rbegin(), s->members.rend(),
                                           [](const DevMember& m) { return m.simulated && !m.owner; });
            if (last == s->members.rend())
                return fail(400, QStringLiteral("没有可以离开的模拟成员"));
            const QString id = last->userId;
            s->members.erase(std::next(last).base());
            room->joinCount = int(s->members.size());
            state->pushToRoom(*s, QStringLiteral("game_user_exit_room"), Json{{"id", id.toLongLong()}});
            return ok(Json{{"id", id}});
        }
        if (action == QLatin1String("owner")) {
            // The room is handed to the first signed-in member, to try the owner's actions.
            if (!state->handOver(*room, *s, [](const DevMember& m) { return !m.simulated; }))
                return fail(400, QStringLiteral("房间里没有已登录的成员"));
            return ok(Json{{"userId", s->members.front().userId}});
        }
        return fail(400, QStringLiteral("action 只能是 join、leave 或 owner"));
    });
}

} // namespace orvo::dev
