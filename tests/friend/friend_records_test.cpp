#include "models/friend/friend_ask.h"
#include "models/friend/friend_info.h"
#include "models/friend/user_search_result.h"
#include "models/user/user_blacklist.h"
#include "support/test_context.h"
#include "utils/friendly_time.h"
#include "widgets/friend/black_list_card.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

Json friendInfo() {
    return Json{{"sessionId", "s1"},
                {"userId", "u1"},
                {"nickname", "星辰"},
                {"nicknameCode", "星辰#1"},
                {"headPortrait", "http://h/a.png"},
                {"isOnline", true}};
}

Json friendAsk() {
    return Json{{"id", "a1"},        {"userId", "u1"},       {"userIdTo", "u2"},
                {"state", "wait"},   {"content", ""},        {"createTime", "2024-03-05T10:20:30"},
                {"nickname", "星辰"}, {"nicknameCode", "#1"}, {"headPortrait", "http://h/a.png"}};
}

Json userSearchResult() {
    return Json{{"id", "u1"},
                {"nickname", "星辰"},
                {"nicknameCode", "#1"},
                {"headPortrait", "http://h/a.png"},
                {"background", "http://h/b.png"},
                {"online", true}};
}

Json blacklistEntry() {
    return Json{{"id", "e1"},       {"userId", "me"},   {"beUserId", "u1"},      {"createTime", "2024-03-05T10:20:30"},
                {"nickname", "星辰"}, {"nicknameCode", ""}, {"headPortrait", ""}};
}

template <class Record> void expectRoundTrip(const Json& j) {
    EXPECT_EQ(Record::fromJson(j).toJson(), j);
}

// Every required key of `full`: missing, null and a number each fail naming the key.
template <class Record> void expectRequired(const Json& full, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        for (const Json& bad : {Json("__missing"), Json(nullptr), Json(5)}) {
            SCOPED_TRACE(std::string(key) + " = " + bad.dump());
            Json j = full;
            if (bad == Json("__missing"))
                j.erase(key);
            else
                j[key] = bad;
            try {
                Record::fromJson(j);
                ADD_FAILURE() << "read without " << key;
            } catch (const JsonError& e) {
                EXPECT_EQ(e.key(), key);
            }
        }
    }
}

} // namespace

TEST(FriendRecords, RequiredKeysFailTheReadNamingTheKey) {
    expectRequired<FriendInfo>(friendInfo(), {"sessionId", "userId", "nickname", "nicknameCode"});
    expectRequired<FriendAsk>(friendAsk(), {"id", "userId", "userIdTo", "state", "content", "createTime",
                                            "nickname", "nicknameCode"});
    expectRequired<UserSearchResult>(userSearchResult(), {"id", "nickname"});
    expectRequired<UserBlacklist>(blacklistEntry(), {"id", "userId", "beUserId", "createTime", "nickname",
                                                     "nicknameCode", "headPortrait"});
}

TEST(FriendRecords, WritersKeepTheKeysInOrder) {
    expectRoundTrip<FriendInfo>(friendInfo());
    expectRoundTrip<FriendAsk>(friendAsk());
    expectRoundTrip<UserSearchResult>(userSearchResult());
    expectRoundTrip<UserBlacklist>(blacklistEntry());
}

TEST(FriendRecords, OptionalKeysMissingOrNull) {
    const struct {
        const char* record;
        Json in;
        Json out;
    } cases[] = {
        // headPortrait of a friend is always written, null when absent; isOnline only when known.
        {"FriendInfo", {{"sessionId", "s"}, {"userId", "u"}, {"nickname", "n"}, {"nicknameCode", "c"}},
         {{"sessionId", "s"}, {"userId", "u"}, {"nickname", "n"}, {"nicknameCode", "c"}, {"headPortrait", nullptr}}},
        {"FriendInfo",
         {{"sessionId", "s"}, {"userId", "u"}, {"nickname", "n"}, {"nicknameCode", "c"}, {"headPortrait", nullptr},
          {"isOnline", nullptr}},
         {{"sessionId", "s"}, {"userId", "u"}, {"nickname", "n"}, {"nicknameCode", "c"}, {"headPortrait", nullptr}}},
        // A found user without "online" is offline and says so.
        {"UserSearchResult", {{"id", "u"}, {"nickname", "n"}, {"nicknameCode", nullptr}},
         {{"id", "u"}, {"nickname", "n"}, {"online", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.dump());
        const Json out = std::string(c.record) == "FriendInfo" ? FriendInfo::fromJson(c.in).toJson()
                                                                 : UserSearchResult::fromJson(c.in).toJson();
        EXPECT_EQ(out, c.out);
    }
    Json ask = friendAsk();
    ask.erase("headPortrait");
    EXPECT_EQ(FriendAsk::fromJson(ask).toJson(), ask);
    ask["headPortrait"] = nullptr;
    EXPECT_FALSE(FriendAsk::fromJson(ask).toJson().contains("headPortrait"));
}

TEST(FriendRecords, TimesOfRequestsAndBlockedUsers) {
    test::TestContext ctx;
    ctx.clock().set(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    FriendAsk ask = FriendAsk::fromJson(friendAsk());
    EXPECT_EQ(friendlyTime(ask), "1小时前");
    ctx.clock().set(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    EXPECT_EQ(friendlyTime(ask), "昨天");
    ask.createTime = "上周";
    EXPECT_EQ(friendlyTime(ask), "上周");

    UserBlacklist entry = UserBlacklist::fromJson(blacklistEntry());
    EXPECT_EQ(BlackListCard::blockedAtText(entry), "拉黑于 2024-03-05 10:20:30");
    entry.createTime = "not a time";
    EXPECT_EQ(BlackListCard::blockedAtText(entry), "拉黑于 not a time");
}
