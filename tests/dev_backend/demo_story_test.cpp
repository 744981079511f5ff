// The seeded demo as one story: the backend as the demo runs it, walked through the API the way the
// client's pages walk it, with every reference of one answer resolving in the others.
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "models/friend/friend_session.h"
#include "support/run_task.h"

#include <QDateTime>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <gtest/gtest.h>
#include <set>

namespace orvo::dev {
namespace {

class DemoStoryTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        b.setFlags({QStringLiteral("--quiet-channels")});
        registerUserRoutes(b);
        registerFileRoutes(b);
        registerSysRoutes(b);
        registerAccountRoutes(b);
        registerPushRoutes(b);
        registerUpdateRoutes(b);
        registerChannelRoutes(b);
        registerGameRoutes(b);
        registerGameRoomRoutes(b);
        registerMediaRoutes(b);
    }

    // An answer's body; every picture address in it (also inside message contents) is noted.
    Json get(const QString& path, Json query = nullptr) {
        const Json body = test::runTask(api->get(path, std::move(query)));
        notePictures(body, path);
        return body;
    }
    // Every page of a paged list, `pageSize` at a time.
    std::vector<Json> allPages(const QString& path, Json query, int pageSize) {
        std::vector<Json> items;
        for (int page = 1;; ++page) {
            query["currentPage"] = page;
            query["pageSize"] = pageSize;
            const Json answer = get(path, query);
            for (const Json& item : answer.at("list"))
                items.push_back(item);
            if (!answer.value("isNested", false) || page > 50)
                return items;
        }
    }

    void notePictures(const Json& value, const QString& where) {
        if (value.is_object() || value.is_array()) {
            for (const Json& item : value)
                notePictures(item, where);
            return;
        }
        if (!value.is_string())
            return;
        const QString text = toQString(value);
        if (text.startsWith(u'[') || text.startsWith(u'{')) {
            try {
                notePictures(parseJson(text), where);
            } catch (const std::exception&) {
            }
            return;
        }
        EXPECT_FALSE(text.startsWith(QLatin1String("/dev/")))
            << where.toStdString() << " sends a path the client cannot load: " << text.toStdString();
        if (text.startsWith(origin + QLatin1String("/dev/media/")) ||
            text.startsWith(origin + QLatin1String("/dev/files/")))
            pictures.insert(text, where);
    }

    // A user as one answer shows him; every answer must show him alike.
    void sawUser(const Json& id, const Json& nickname, const Json& avatar, const QString& where) {
        const QString userId = idTextOf(id);
        if (userId.isEmpty())
            return;
        const Person person{nickname.is_string() ? toQString(nickname) : QString(),
                            avatar.is_string() ? toQString(avatar) : QString(), where};
        const auto known = people.constFind(userId);
        if (known == people.cend()) {
            people.insert(userId, person);
            return;
        }
        EXPECT_EQ(known->nickname, person.nickname)
            << "user " << userId.toStdString() << " in " << known->where.toStdString() << " and "
            << where.toStdString();
        EXPECT_EQ(known->avatar, person.avatar)
            << "user " << userId.toStdString() << " in " << known->where.toStdString() << " and "
            << where.toStdString();
    }

    // An invitation card leads where it says: a room its share code finds, a server its code
    // joins (unless it has run out); a room's card names the room's owner.
    void checkInvitation(const Json& record, const QString& where) {
        SCOPED_TRACE(where.toStdString());
        if (record.at("type") == "game_invite") {
            const Json invite = parseJson(toQString(record.at("content")));
            const Json room = get(QStringLiteral("/gameRooms/getRoomInfoByShareCode"),
                                  Json{{"roomShareCode", invite.at("roomShareCode")}});
            EXPECT_EQ(room.at("gameRoomName"), invite.at("gameRoomName"));
            sawUser(invite.at("userId"), invite.at("nickname"), invite.at("headPortrait"),
                    "a room invitation");
        } else if (record.at("type") == "channel_invite") {
            const Json invite = parseJson(toQString(record.at("content")));
            const Json expiry = invite.value("expireTime", Json());
            if (expiry.is_string() &&
                QDateTime::fromString(toQString(expiry), Qt::ISODate) < QDateTime::currentDateTime())
                return;
            const Json info = get("/channelInvite/getInviteInfo/" + toQString(invite.at("inviteCode")));
            EXPECT_EQ(info.at("channelName"), invite.at("channelName"));
        }
    }

    // The preview and unread count of a sub-channel against its history.
    void checkSubChannel(const Json& son, const QString& where) {
        if (son.at("type") != "text")
            return;
        const QString sonId = idTextOf(son.at("id"));
        SCOPED_TRACE((where + " / " + toQString(son.at("name"))).toStdString());
        const std::vector<Json> history =
            allPages(QStringLiteral("/channelSonRecord/getChannelRecord"), Json{{"subChannel", sonId}}, 200);
        EXPECT_LE(son.value("unreadCount", 0), int(history.size()));
        for (const Json& record : history) {
            checkInvitation(record, "the messages of " + sonId);
            sawUser(record.at("userId"), record.at("userNickname"), record.at("userHeadPortrait"),
                    "the messages of " + sonId);
            sawUser(record.at("user").at("id"), record.at("user").at("nickname"),
                    record.at("user").at("headPortrait"), "the messages of " + sonId);
        }
        const QString preview =
            son.at("lastMessage").is_string() ? toQString(son.at("lastMessage")) : QString();
        if (history.empty()) {
            EXPECT_TRUE(preview.isEmpty()) << "a preview of no message: " << preview.toStdString();
            return;
        }
        EXPECT_FALSE(preview.isEmpty());
        // A text preview starts the newest message's text (its pictures aside).
        const Json& newest = history.front();
        if (newest.at("type") != "text")
            return;
        QString text;
        for (const Json& op : parseJson(toQString(newest.at("content"))))
            if (op.at("insert").is_string())
                text += toQString(op.at("insert"));
        const QString shown = QString(preview).remove(QStringLiteral("[图片]")).simplified();
        EXPECT_TRUE(text.simplified().startsWith(shown))
            << "preview \"" << preview.toStdString() << "\", newest \"" << text.toStdString() << "\"";
    }

    struct Person {
        QString nickname, avatar, where;
    };
    QString origin;
    QHash<QString, Person> people;    // user id → as first seen
    QHash<QString, QString> pictures; // address → where it was seen
};

TEST_F(DemoStoryTest, EverySeededReferenceResolves) {
    origin = QStringLiteral("http://127.0.0.1:%1").arg(backend.httpPort());
    const Json me = get(QStringLiteral("/user/getInfo"));
    sawUser(me.at("id"), me.at("nickname"), me.at("headPortrait"), "the signed-in user");

    // Friend requests, one accepted: the new friend has a conversation too.
    QString accepted;
    for (const Json& ask : get(QStringLiteral("/friendAsk/beAskList"))) {
        sawUser(ask.at("userId"), ask.at("nickname"), ask.value("headPortrait", Json()),
                "a received request");
        if (accepted.isEmpty() && ask.at("state") == "wait") {
            accepted = toQString(ask.at("userId"));
            test::runTask(api->post(QStringLiteral("/friendAsk/acceptOrRefuse"),
                                    Json{{"id", ask.at("id")}, {"state", "ok"}}));
        }
    }
    ASSERT_FALSE(accepted.isEmpty());
    for (const Json& ask : get(QStringLiteral("/friendAsk/myAskList")))
        sawUser(ask.at("userIdTo"), ask.at("nickname"), ask.value("headPortrait", Json()), "a sent request");

    // Every friend's message button opens a conversation.
    bool acceptedFound = false;
    for (const Json& f : allPages(QStringLiteral("/friendRelation/friendPage"), Json::object(), 100)) {
        SCOPED_TRACE(toQString(f.at("nickname")).toStdString());
        sawUser(f.at("userId"), f.at("nickname"), f.at("headPortrait"), "the friend list");
        acceptedFound |= f.at("userId") == accepted.toStdString();
        const Json item = get("/friendSession/getSessionItem/" + toQString(f.at("sessionId")));
        EXPECT_EQ(FriendSession::fromJson(item).id, toQString(f.at("sessionId")));
        sawUser(item.at("userId"), item.at("title"), item.at("picture"), "a friend's conversation");
    }
    EXPECT_TRUE(acceptedFound);

    // Conversations: no more unread than messages; senders and members as everywhere else.
    for (const Json& session : get(QStringLiteral("/friendSession/getSessionList"))) {
        const QString id = toQString(session.at("id"));
        SCOPED_TRACE(id.toStdString());
        const std::vector<Json> records =
            allPages(QStringLiteral("/friendRecord/getFriendRecord"), Json{{"sessionId", id}}, 100);
        EXPECT_LE(session.value("unreadCount", 0), int(records.size()));
        for (const Json& r : records) {
            checkInvitation(r, "the messages of " + id);
            sawUser(r.at("user").at("id"), r.at("user").at("nickname"), r.at("user").at("headPortrait"),
                    "the messages of " + id);
        }
        if (session.at("type") == "group")
            for (const Json& m :
                 allPages(QStringLiteral("/friendSession/getGroupUsers"), Json{{"sessionId", id}}, 100))
                sawUser(m.at("userId"), m.at("nickname"), m.at("headPortrait"), "the members of " + id);
        else
            sawUser(session.at("userId"), session.at("title"), session.at("picture"),
                    "the conversation list");
    }

    // The joined servers: their trees against their histories, members, invitations and who
    // accepted them.
    for (const Json& server : get(QStringLiteral("/channel/getChannelList"))) {
        const QString id = idTextOf(server.at("id"));
        for (const Json& group : server.at("channelGroups"))
            for (const Json& son : group.at("channelSons"))
                checkSubChannel(son, id);
        for (const Json& m :
             allPages(QStringLiteral("/channelUser/getChannelUser"), Json{{"channelId", id}}, 50))
            sawUser(m.at("user").at("id"), m.at("user").at("nickname"), m.at("user").at("headPortrait"),
                    "the members of " + id);
        for (const Json& invite : allPages(QStringLiteral("/channelInvite/getInviteList"),
                                           Json{{"channelId", id}, {"status", "all"}}, 100)) {
            sawUser(invite.at("userId"), invite.at("nickname"), invite.at("headPortrait"),
                    "the invitations of " + id);
            if (invite.at("acceptNum") == 0)
                continue;
            for (const Json& rec :
                 allPages(QStringLiteral("/channelInviteRecord/getInviteRecordList"),
                          Json{{"channelId", id}, {"channelInviteId", invite.at("id")}}, 100))
                sawUser(rec.at("userId"), rec.at("nickname"), rec.at("headPortrait"),
                        "an invitation's records");
        }
    }

    // The recommended servers: one shape of card, with and without a search; their previews.
    std::set<std::string> cardKeys;
    const auto checkCards = [&](const Json& cards, const char* where) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(cards.empty());
        for (const Json& card : cards) {
            SCOPED_TRACE(toQString(card.at("name")).toStdString());
            std::set<std::string> keys;
            for (auto it = card.begin(); it != card.end(); ++it)
                keys.insert(it.key());
            if (cardKeys.empty())
                cardKeys = keys;
            EXPECT_EQ(keys, cardKeys);
            EXPECT_TRUE(card.at("channelUserNum").is_number() && card.at("channelOnlineUserNum").is_number());
        }
    };
    const Json hot = get(QStringLiteral("/channelHot/getChannelHostList"));
    checkCards(hot, "the recommended servers");
    checkCards(get(QStringLiteral("/channelHot/getChannelHostList"), Json{{"keyword", "C++"}}),
               "the search C++");
    for (const Json& card : hot) {
        const QString id = idTextOf(card.at("channelId"));
        for (const Json& group : get("/channelSonGroup/getGroupTree/" + id))
            for (const Json& son : group.at("channelSons"))
                checkSubChannel(son, id);
    }

    // The rooms of every game with rooms: their players (the demo user among them once he looks)
    // and their chat.
    for (const char* gameId : {"1", "2", "7"})
        for (const Json& room : allPages(QStringLiteral("/gameRooms/roomPage"),
                                         Json{{"gameId", gameId}, {"gameRoomNoPwd", false}}, 100)) {
            const Json roomId = room.at("id");
            for (const Json& p :
                 get(QStringLiteral("/gameRoomUsers/getGameRoomUsers"), Json{{"gameRoomId", roomId}}))
                sawUser(p.at("userId"), p.at("nickname"), p.at("headPortrait"), "the players of a room");
            for (const Json& c :
                 allPages(QStringLiteral("/gameRoomChat/getGameRoomChat"), Json{{"gameRoomId", roomId}}, 100))
                sawUser(c.value("userId", Json()), c.at("nickname"), c.value("headPortrait", Json()),
                        "a room's chat");
        }
    ASSERT_EQ(people.value(DevBackend::demoUserId()).nickname, QStringLiteral("欧沃小队长"));

    // The rest of what the pages show: the game centre, the invited users, the blacklist.
    get(QStringLiteral("/game/getHotGames"));
    get(QStringLiteral("/gameNotice/getNoticeList"));
    for (const Json& u : allPages(QStringLiteral("/user/getSonUsers"), Json::object(), 100))
        sawUser(u.at("id"), u.at("nickname"), u.at("headPortrait"), "the invited users");
    for (const Json& b : allPages(QStringLiteral("/userBlacklist/getBlacklist"), Json::object(), 100))
        sawUser(b.at("beUserId"), b.at("nickname"), b.at("headPortrait"), "the blacklist");

    // Every user's profile card agrees with the lists.
    for (const QString& userId : people.keys()) {
        const Json card =
            get(QStringLiteral("/user/getInfoByUserId"), Json{{"userId", userId}}).at("userInfo");
        sawUser(card.at("id"), card.at("nickname"), card.at("headPortrait"), "the profile card");
    }

    // Every picture any answer named is one.
    QNetworkAccessManager network;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        SCOPED_TRACE((it.key() + " from " + it.value()).toStdString());
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(it.key())));
        ASSERT_TRUE(test::waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        EXPECT_FALSE(QImage::fromData(reply->readAll()).isNull());
        reply->deleteLater();
    }
    EXPECT_GT(pictures.size(), 100);
}

} // namespace
} // namespace orvo::dev
