// Game rooms: the rooms of three demo games with their totals, creating a room (pushed to every
// client), finding one by number or share code, the join check and the game nodes a new room is
// hosted on. POST "/dev/push-demo" kind "game_room" lets another user's room appear, change and go.
#include "dev_backend.h"
#include "dev_game_rooms.h"
#include "dev_node_record.h"
#include "dev_routes.h"
#include "foundation/diag.h"
#include "game_room_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <algorithm>
#include <memory>
#include <vector>

namespace orvo::dev {

QString demoAvatar(const QString& name) {
    return QStringLiteral("/dev/media/avatar/%1.png")
        .arg(QString::fromLatin1(name.toUtf8().toHex().left(16)));
}

namespace {

struct DemoNode {
    const char* id;
    const char* name;
    const char* ip;
};

// All on this machine's own address, so a client that really pings them sends nothing beyond it;
// development runs answer the pings from ORVO_DEMO_PINGS instead.
const DemoNode kNodes[] = {
    {"node-sh", "上海节点", "127.0.0.1"},
    {"node-gz", "广州节点", "127.0.0.1"},
    {"node-bj", "北京节点", "127.0.0.1"},
};

const QHash<QString, QString> kGameNames = {
    {QStringLiteral("1"), QStringLiteral("我的世界")},
    {QStringLiteral("2"), QStringLiteral("饥荒联机版")},
    {QStringLiteral("7"), QStringLiteral("魔兽争霸III")},
};

struct Seed {
    const char* gameId;
    const char* title;
    int seats;
    int joined;
    bool allowJoin;
    const char* password;
    const char* owner;
    // How the development node treats a join of this room's network.
    DevNodeAssign assign = DevNodeAssign::Soon;
};

const Seed kSeeds[] = {
    {"1", "生存服周末开荒，新人友好", 8, 5, true, "", "阿杰"},
    {"1", "红石科技交流", 6, 6, true, "", "红石大师"},
    {"1", "空岛生存 一起冲末地", 4, 2, true, "2333", "小鹿"},
    {"1", "建筑党集合：中式古建", 10, 7, true, "", "青瓦", DevNodeAssign::AfterTcpRelay},
    {"1", "起床战争练习房", 16, 9, true, "", "夜猫子"},
    {"1", "整合包：机械动力", 6, 3, false, "", "齿轮"},
    {"1", "休闲钓鱼 不打怪", 4, 1, true, "", "摸鱼王", DevNodeAssign::Never},
    {"1", "硬核极限模式 一条命", 5, 4, true, "hard", "北风"},
    {"1", "跑酷地图挑战", 8, 2, true, "", "跳跳"},
    {"1", "朋友专属，勿进", 4, 3, false, "friends", "糖糖"},
    {"1", "村民交易所建设中", 6, 2, true, "", "商人老王"},
    {"1", "模组服：暮色森林", 8, 8, true, "", "林间"},
    {"1", "新手教学 包教包会", 12, 4, true, "", "老司机"},
    {"1", "地下城探险小队", 4, 1, true, "", "探险家"},
    {"1", "速通练习 找搭档", 2, 1, true, "", "秒表"},
    {"1", "养老服 慢慢玩", 10, 6, true, "", "咸鱼"},
    {"1", "PVP 竞技场", 8, 5, false, "", "剑圣"},
    {"1", "海底神殿攻略", 4, 2, true, "sea", "潜水员"},
    {"1", "小游戏合集：躲猫猫", 12, 10, true, "", "猫猫"},
    {"1", "通宵肝刷怪塔", 6, 3, true, "", "熬夜冠军"},
    {"1", "创造模式：城市计划", 20, 11, true, "", "规划局"},
    {"2", "四季生存 第一百天", 6, 4, true, "", "威尔逊"},
    {"2", "萌新带飞 暴食模式", 4, 2, true, "", "薇诺娜"},
    {"2", "挑战远古守护者", 6, 6, true, "", "沃尔夫冈"},
    {"2", "海难模式开荒", 4, 1, true, "ship", "沃拓克斯"},
    {"2", "休闲种田 不打BOSS", 6, 3, false, "", "温蒂"},
    {"2", "洞穴探索队", 4, 2, true, "", "麦斯威尔"},
    {"7", "经典对战 Turtle Rock", 4, 2, true, "", "兽王"},
    {"7", "澄海3C 开黑", 10, 8, true, "", "澄海老兵"},
    {"7", "DOTA 怀旧局", 10, 10, true, "", "影魔"},
    {"7", "军团战争 练习", 8, 3, true, "war3", "人族无敌"},
};

const QStringList kPushedTitles = {QStringLiteral("刚开的新房间，速来"), QStringLiteral("今晚八点开黑"),
                                   QStringLiteral("找人一起打BOSS")};

// A password sent as a query value: absent and "null" mean none.
bool passwordMatches(const DemoRoom& room, const QString& given) {
    if (room.password.isEmpty())
        return true;
    return given != QLatin1String("null") && given == room.password;
}

} // namespace

DevReply stillInRoom(const DemoRoom& room) {
    return fail(501, QStringLiteral("您还在房间「%1」中，请先退出该房间").arg(room.title));
}

RoomStore::RoomStore() {
    qint64 id = 1001;
    for (const Seed& s : kSeeds) {
        DemoRoom room;
        room.id = id++;
        room.roomNo = QString::number(52000 + room.id % 1000 * 7);
        room.gameId = QString::fromUtf8(s.gameId);
        room.title = QString::fromUtf8(s.title);
        room.maxHeadcount = s.seats;
        room.joinCount = s.joined;
        room.allowJoin = s.allowJoin;
        room.password = QString::fromUtf8(s.password);
        room.ownerName = QString::fromUtf8(s.owner);
        room.ownerCode = QString::number(1000 + room.id % 9000);
        room.assign = s.assign;
        finish(room);
        m_rooms.push_back(room);
    }
    m_nextId = id;
    // The share code that the README's demo game invitation carries.
    m_rooms.front().shareCode = QStringLiteral("ROOM2048");
}

DemoRoom* RoomStore::byId(const QString& id) {
    for (DemoRoom& r : m_rooms)
        if (QString::number(r.id) == id)
            return &r;
    return nullptr;
}

DemoRoom* RoomStore::byNumber(const QString& roomNo) {
    for (DemoRoom& r : m_rooms)
        if (r.roomNo == roomNo)
            return &r;
    return nullptr;
}

DemoRoom* RoomStore::byShareCode(const QString& code) {
    for (DemoRoom& r : m_rooms)
        if (r.shareCode == code)
            return &r;
    return nullptr;
}

DemoRoom* RoomStore::roomOf(const QString& userId) {
    for (DemoRoom& r : m_rooms)
        if (r.members.contains(userId))
            return &r;
    return nullptr;
}

DemoRoom& RoomStore::add(DemoRoom room) {
    room.id = m_nextId++;
    room.roomNo = QString::number(60000 + room.id % 1000 * 13);
    finish(room);
    m_rooms.insert(m_rooms.begin(), room);
    return m_rooms.front();
}

void RoomStore::remove(qint64 id) {
    std::erase_if(m_rooms, [id](const DemoRoom& r) { return r.id == id; });
}

Json RoomStore::totals(const QString& gameId) const {
    int rooms = 0;
    int players = 0;
    for (const DemoRoom& r : m_rooms)
        if (r.gameId == gameId) {
            ++rooms;
            players += r.joinCount;
        }
    // Some backends send the counts as texts; the client reads both.
    if (gameId == QLatin1String("2"))
        return Json{{"roomCount", std::to_string(rooms)}, {"playerCount", std::to_string(players)}};
    return Json{{"roomCount", rooms}, {"playerCount", players}};
}

void RoomStore::finish(DemoRoom& room) const {
    room.nwid = QStringLiteral("8056c2e21c%1").arg(room.id, 6, 16, QLatin1Char('0'));
    room.nodeId = QString::fromUtf8(kNodes[room.id % 3].id);
    room.shareCode = QStringLiteral("OV%1").arg(room.id * 7919 % 100000, 5, 10, QLatin1Char('0'));
}

// The list entry and the pushed item. Ids go out as numbers, and the password flag in a few
// spellings, as the production backend does.
Json roomJson(const DemoRoom& r) {
    Json j{{"id", r.id},
           {"roomNo", r.roomNo},
           {"title", r.title},
           {"maxHeadcount", r.maxHeadcount},
           {"joinCount", r.joinCount},
           {"isPublic", 1},
           {"isAllowJoin", r.allowJoin},
           {"nickname", r.ownerName},
           {"nicknameCode", r.ownerCode},
           {"headPortrait", demoAvatar(r.ownerName)},
           {"route", nullptr}};
    if (!r.password.isEmpty())
        j["isPassword"] = r.id % 2 ? Json(1) : Json("1");
    else if (r.id % 3)
        j["isPassword"] = "0";
    return j;
}

QString ownerNodeAddress(const DemoRoom& r) {
    const QByteArray digest = QCryptographicHash::hash(r.ownerCode.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(5).toHex());
}

Json nodeRecord(const DemoRoom& r) {
    return devNodeRecord(r.nwid, r.assign, ownerNodeAddress(r));
}

Json joinAnswer(const DemoRoom& r) {
    return Json{{"gameRoomId", QString::number(r.id)}, {"node", nodeRecord(r)}, {"nwid", r.nwid}};
}

QString gameName(const QString& gameId) {
    return kGameNames.value(gameId);
}

QString ownerIdOf(const DemoRoom& room) {
    return room.ownerUserId.isEmpty() ? QStringLiteral("9") + room.ownerCode : room.ownerUserId;
}

Json seededRoomInvite() {
    RoomStore store;
    const DemoRoom& room = store.rooms().front();
    QString node;
    for (const DemoNode& n : kNodes)
        if (room.nodeId == QLatin1String(n.id))
            node = QString::fromUtf8(n.name);
    return Json{{"gameRoomId", QString::number(room.id)},
                {"gameRoomName", room.title},
                {"maxHeadcount", room.maxHeadcount},
                {"roomNo", room.roomNo},
                {"roomShareCode", room.shareCode},
                {"gameId", room.gameId},
                {"gameName", gameName(room.gameId)},
                {"gameIcon", QStringLiteral("/dev/media/game-icon/%1.jpg").arg(room.gameId)},
                {"nodeName", node},
                {"joinUserTotal", room.joinCount},
                {"userId", ownerIdOf(room)},
                {"nickname", room.ownerName},
                {"nicknameCode", room.ownerCode},
                {"headPortrait", demoAvatar(room.ownerName)}};
}

void pushHallChange(DevBackend& backend, RoomStore& store, const QString& type, const QString& gameId,
                    Json extra) {
    Json body{{"type", type}, {"gameId", gameId}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body[it.key()] = it.value();
    body["roomTotal"] = store.totals(gameId);
    backend.push(QString(), QStringLiteral("game_hall_change"), body);
}

namespace {

// The rooms as the room page's and the sharing routes see them.
class StoreRooms final : public DevGameRooms {
public:
    StoreRooms(DevBackend& backend, std::shared_ptr<RoomStore> store)
        : m_backend(backend), m_store(std::move(store)) {}

    std::vector<DemoRoom>& rooms() override { return m_store->rooms(); }
    DemoRoom* room(const QString& id) override { return m_store->byId(id); }
    QString nodeName(const QString& nodeId) const override {
        for (const DemoNode& n : kNodes)
            if (nodeId == QLatin1String(n.id))
                return QString::fromUtf8(n.name);
        return {};
    }
    void announceUpdate(const DevRequest& request, const DemoRoom& room) override {
        pushHallChange(m_backend, *m_store, QStringLiteral("updateRoom"), room.gameId,
                       Json{{"gameRoomItem", withMediaUrls(request, roomJson(room))}});
    }

private:
    DevBackend& m_backend;
    std::shared_ptr<RoomStore> m_store;
};

} // namespace

void registerGameRoomRoutes(DevBackend& backend) {
    auto store = std::make_shared<RoomStore>();
    auto rooms = std::make_shared<StoreRooms>(backend, store);
    registerGameShareRoutes(backend, rooms);

    backend.api("GET", "/gameRooms/roomPage", backend.signedIn([store](const DevRequest& r, const QString&) {
        const QString gameId = r.queryValue(QStringLiteral("gameId"));
        const bool noPassword = r.queryValue(QStringLiteral("gameRoomNoPwd")) == QLatin1String("true");
        const int page = std::max(1, r.queryValue(QStringLiteral("currentPage")).toInt());
        const int size = std::clamp(r.queryValue(QStringLiteral("pageSize")).toInt(), 1, 100);
        std::vector<const DemoRoom*> matching;
        for (const DemoRoom& room : store->rooms())
            if (room.gameId == gameId && (!noPassword || room.password.isEmpty()))
                matching.push_back(&room);
        const int total = int(matching.size());
        const int pages = (total + size - 1) / size;
        Json list = Json::array();
        for (int i = (page - 1) * size; i < std::min(total, page * size); ++i)
            list.push_back(roomJson(*matching[size_t(i)]));
        return ok(withMediaUrls(
            r,
            Json{{"list", list}, {"isNested", page < pages}, {"totalCount", total}, {"totalPages", pages}}));
    }));
    backend.api("GET", "/gameRooms/getRoomTotal/:gameId",
                backend.signedIn([store](const DevRequest& r, const QString&) {
                    return ok(store->totals(r.params.value(QStringLiteral("gameId"))));
                }));
    backend.api("POST", "/gameRooms/createRoom",
                backend.signedIn([&backend, store](const DevRequest& r, const QString& userId) {
                    const Json j = r.json();
                    const QString gameId = lenientString(j, "gameId");
                    const QString title = lenientString(j, "title").trimmed();
                    const QString nodeId = lenientString(j, "nodeId");
                    const qint64 seats = lenientInt(j, "maxHeadcount");
                    if (const DemoRoom* current = store->roomOf(userId))
                        return stillInRoom(*current);
                    if (!kGameNames.contains(gameId))
                        return fail(500, QStringLiteral("该游戏暂不支持联机"));
                    if (title.isEmpty())
                        return fail(500, QStringLiteral("房间名称不能为空"));
                    if (seats < 2 || seats > 100)
                        return fail(500, QStringLiteral("房间人数应在2到100之间"));
                    if (std::none_of(std::begin(kNodes), std::end(kNodes),
                                     [&](const DemoNode& n) { return nodeId == QLatin1String(n.id); }))
                        return fail(500, QStringLiteral("游戏节点不可用"));
                    const Json user = backend.userView(r, userId);
                    DemoRoom room;
                    room.gameId = gameId;
                    room.title = title;
                    room.maxHeadcount = int(seats);
                    room.joinCount = 1;
                    room.allowJoin = true;
                    room.password = lenientString(j, "password");
                    room.ownerName = lenientString(user, "nickname", QStringLiteral("欧沃玩家"));
                    room.ownerCode = lenientString(user, "nicknameCode", QStringLiteral("0001"));
                    room.ownerUserId = userId;
                    room.members = QStringList{userId};
                    DemoRoom& created = store->add(room);
                    created.nodeId = nodeId;
                    // Which node the client chose, for a look at the fastest-node choice.
                    diag(QStringLiteral("dev-backend: room %1 (%2) created on node %3")
                             .arg(created.roomNo, created.title, nodeId));
                    pushHallChange(backend, *store, QStringLiteral("createRoom"), gameId,
                                   Json{{"gameRoomItem", withMediaUrls(r, roomJson(created))}});
                    return ok(joinAnswer(created));
                }));
    backend.api("GET", "/gameRooms/getRoomByRoomNo",
                backend.signedIn([store](const DevRequest& r, const QString&) {
                    const DemoRoom* room = store->byNumber(r.queryValue(QStringLiteral("roomNo")).trimmed());
                    if (!room)
                        return fail(500, QStringLiteral("房间不存在，请检查房间号"));
                    if (!passwordMatches(*room, r.queryValue(QStringLiteral("password"))))
                        return fail(500, QStringLiteral("房间密码错误"));
                    return ok(joinAnswer(*room));
                }));
    backend.api("POST", "/gameRooms/joinRoomVerify",
                backend.signedIn([store](const DevRequest& r, const QString& userId) {
                    const Json j = r.json();
                    const DemoRoom* room = store->byId(readIdText(j, "gameRoomId"));
                    if (!room)
                        return fail(500, QStringLiteral("房间不存在或已解散"));
                    if (const DemoRoom* current = store->roomOf(userId); current && current != room)
                        return stillInRoom(*current);
                    if (!room->allowJoin)
                        return fail(500, QStringLiteral("房主已禁止新成员加入"));
                    if (room->joinCount >= room->maxHeadcount)
                        return fail(500, QStringLiteral("房间人数已满"));
                    const QString password =
                        j.value("password", Json()).is_string() ? readString(j, "password") : "null";
                    if (!passwordMatches(*room, password))
                        return fail(500, QStringLiteral("房间密码错误"));
                    return ok();
                }));
    backend.api("GET", "/gameRooms/getRoomInfoByShareCode",
                backend.signedIn([store](const DevRequest& r, const QString&) {
                    const DemoRoom* room = store->byShareCode(r.queryValue(QStringLiteral("roomShareCode")));
                    if (!room)
                        return fail(500, QStringLiteral("分享码无效或房间已解散"));
                    Json j{{"id", room->id},
                           {"gameRoomName", room->title},
                           {"maxHeadcount", room->maxHeadcount},
                           {"joinCount", room->joinCount},
                           {"roomNo", room->roomNo},
                           {"password", room->password.isEmpty() ? Json() : Json(room->password)},
                           {"gameName", kGameNames.value(room->gameId)},
                           {"gameIcon", QStringLiteral("/dev/media/game-icon/%1.jpg").arg(room->gameId)},
                           {"nickname", room->ownerName},
                           {"nicknameCode", room->ownerCode},
                           {"headPortrait", demoAvatar(room->ownerName)},
                           {"nwid", room->nwid},
                           {"node", nodeRecord(*room)}};
                    return ok(withMediaUrls(r, std::move(j)));
                }));
    backend.api("GET", "/gameNodes/getGameNodes", backend.signedIn([](const DevRequest&, const QString&) {
        Json list = Json::array();
        for (const DemoNode& n : kNodes)
            list.push_back(Json{{"id", n.id}, {"name", n.name}, {"ip", n.ip}});
        return ok(list);
    }));

    // Another user's room appears ("create"), fills up and closes its door ("update") or is
    // dissolved ("delete"), in game "1" unless "gameId" names another; "roomId" picks the room.
    backend.addPushDemo(QStringLiteral("game_room"), [&backend, store](const DevRequest& r) {
        const Json j = r.json();
        const QString action = readString(j, "action", QStringLiteral("create"));
        const QString gameId = readString(j, "gameId", QStringLiteral("1"));
        if (!kGameNames.contains(gameId))
            return fail(400, QStringLiteral("gameId 只能是 1、2 或 7"));
        if (action == QLatin1String("create")) {
            DemoRoom room;
            room.gameId = gameId;
            room.title = kPushedTitles[store->rooms().size() % kPushedTitles.size()];
            room.maxHeadcount = 6;
            room.joinCount = 1;
            room.allowJoin = true;
            room.ownerName = QStringLiteral("路过的玩家");
            room.ownerCode = QStringLiteral("7777");
            const DemoRoom& created = store->add(room);
            pushHallChange(backend, *store, QStringLiteral("createRoom"), gameId,
                           Json{{"gameRoomItem", withMediaUrls(r, roomJson(created))}});
            return ok(roomJson(created));
        }
        DemoRoom* room = hasValue(j, "roomId") ? store->byId(readIdText(j, "roomId")) : nullptr;
        if (!room)
            for (DemoRoom& candidate : store->rooms())
                if (candidate.gameId == gameId) {
                    room = &candidate;
                    break;
                }
        if (!room || room->gameId != gameId)
            return fail(400, QStringLiteral("没有可以改变的房间"));
        if (action == QLatin1String("update")) {
            room->joinCount = std::min(room->maxHeadcount, room->joinCount + 1);
            room->allowJoin = room->joinCount < room->maxHeadcount;
            pushHallChange(backend, *store, QStringLiteral("updateRoom"), gameId,
                           Json{{"gameRoomItem", withMediaUrls(r, roomJson(*room))}});
            return ok(roomJson(*room));
        }
        if (action == QLatin1String("delete")) {
            const qint64 id = room->id;
            store->remove(id);
            pushHallChange(backend, *store, QStringLiteral("deleteRoom"), gameId, Json{{"gameRoomId", id}});
            return ok(Json{{"gameRoomId", id}});
        }
        return fail(400, QStringLiteral("action 只能是 create、update 或 delete"));
    });

    registerGameRoomDetailRoutes(backend, rooms);
    registerGameSessionRoutes(backend, store);
}

} // namespace orvo::dev
