#include "foundation/iso_time.h"
#include "models/channel/channel_role.h"
#include "models/friend/friend_session.h"
#include "models/friend/user_search_result.h"
#include "models/sys/agreement.h"
#include "models/sys/process.h"
#include "models/sys/version_record.h"
#include "models/user/user_badge.h"
#include "models/user/user_info_response.h"
#include "models/user/user_property.h"
#include "models/user/user_rebate_record.h"
#include "models/user/user_son_user.h"
#include "models/wallet/payment_qr_code.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvo;

namespace {

Json parse(const char* text) {
    return parseJson(QByteArray(text));
}

const char* kBadge = R"({"id":"ub1","badgeId":"b1","isEquip":1,"createTime":"2024-03-05T10:00:00",
    "title":"先锋玩家","link":"https://img/b1.png","introduction":"首批用户"})";
const char* kProcess = R"({"startTime":"2024-03-05T10:00:00","remark":null,"processIcon":"https://img/mc.png",
    "processDesc":"我的世界","processType":"game","timeLeft":5400000})";

struct RequiredCase {
    const char* record;
    std::function<void(const Json&)> read;
    const char* valid;
    std::vector<const char*> textKeys;                   // required texts
    std::vector<std::pair<const char*, Json>> otherKeys; // required keys of another kind, with a wrong value
};

std::vector<RequiredCase> requiredCases() {
    return {
        {"UserBadge",
         [](const Json& j) { UserBadge::fromJson(j); },
         kBadge,
         {"id", "badgeId", "title", "link"},
         {{"isEquip", "1"}, {"createTime", "not a date"}}},
        {"UserSonUser",
         [](const Json& j) { UserSonUser::fromJson(j); },
         R"({"id":"2","nickname":"小明","nicknameCode":"小明#1234","headPortrait":"","createTime":"2024-01-01 10:00:00","totalRebate":"3.5"})",
         {"id", "nickname", "nicknameCode", "headPortrait", "createTime"},
         {}},
        {"UserRebateRecord",
         [](const Json& j) { UserRebateRecord::fromJson(j); },
         R"({"userId":"2","nickname":"小明","headPortrait":"","nicknameCode":"小明#1234","inviteRatio":0.05,
             "rebateAmount":3,"useType":"balance","createTime":"2024-01-01 10:00:00"})",
         {"userId", "nickname", "headPortrait", "nicknameCode", "useType", "createTime"},
         {}},
        {"VersionRecord",
         [](const Json& j) { VersionRecord::fromJson(j); },
         R"({"id":"v1","appVersion":"1.2.0","content":"<p>修复</p>","createTime":"2024-03-05T10:00:00"})",
         {"id", "appVersion", "content"},
         {{"createTime", "2024-13-45"}}},
        {"UserSearchResult",
         [](const Json& j) { UserSearchResult::fromJson(j); },
         R"({"id":"2","nickname":"小明"})",
         {"id", "nickname"},
         {}},
        {"Process",
         [](const Json& j) { Process::fromJson(j); },
         kProcess,
         {"processIcon", "processDesc", "processType"},
         {{"startTime", "yesterday"}, {"timeLeft", "90"}}},
        {"UserInfoResponse",
         [](const Json& j) { UserInfoResponse::fromJson(j); },
         R"({"userInfo":{"id":"2"},"badgeList":[],"channelRoles":[]})",
         {},
         {{"userInfo", Json::array()}, {"badgeList", Json::object()}, {"channelRoles", "admin"}}},
    };
}

void expectFailsNaming(const std::function<void(const Json&)>& read, const Json& j, const std::string& key) {
    try {
        read(j);
        ADD_FAILURE() << "read without error";
    } catch (const JsonError& e) {
        EXPECT_EQ(e.key(), key) << e.what();
    }
}

} // namespace

TEST(AccountModels, RequiredKeysMissingNullOrMistypedFailNamingTheKey) {
    for (const RequiredCase& c : requiredCases()) {
        SCOPED_TRACE(c.record);
        const Json valid = parse(c.valid);
        ASSERT_NO_THROW(c.read(valid));
        std::vector<std::pair<const char*, Json>> keys = c.otherKeys;
        for (const char* k : c.textKeys)
            keys.emplace_back(k, 12);
        for (const auto& [key, wrong] : keys) {
            SCOPED_TRACE(key);
            Json missing = valid;
            missing.erase(key);
            expectFailsNaming(c.read, missing, key);
            Json null = valid;
            null[key] = nullptr;
            expectFailsNaming(c.read, null, key);
            Json mistyped = valid;
            mistyped[key] = wrong;
            expectFailsNaming(c.read, mistyped, key);
        }
    }
}

TEST(AccountModels, UserPropertyTakesAnyValueAsTextWithDefaults) {
    struct Case {
        const char* json;
        const char* balance;
        const char* rebate;
        const char* phone;
    } cases[] = {
        {R"({})", "0", "0", ""},
        {R"({"balance":null,"rebate":null,"phone":null})", "0", "0", ""},
        {R"({"balance":12.5})", "12.5", "0", ""},
        {R"({"balance":100,"rebate":"3.20","phone":13800000000})", "100", "3.20", "13800000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const UserProperty p = UserProperty::fromJson(parse(c.json));
        EXPECT_EQ(p.balance, c.balance);
        EXPECT_EQ(p.rebate, c.rebate);
        EXPECT_EQ(p.phone, c.phone);
    }
    EXPECT_EQ(dumpJson(UserProperty{"1", "2", "3"}.toJson()), R"({"balance":"1","rebate":"2","phone":"3"})");
}

TEST(AccountModels, UserPropertyDerivedValues) {
    struct Case {
        const char* phone;
        const char* masked;
    } phones[] = {{"13812345678", "138****5678"},
                  {"1381234567", "1381234567"},
                  {"138123456789", "138123456789"},
                  {"", ""}};
    for (const auto& c : phones) {
        UserProperty p;
        p.phone = c.phone;
        EXPECT_EQ(p.maskedPhone(), c.masked) << c.phone;
    }
    struct Balance {
        const char* text;
        double value;
    } balances[] = {{"12.50", 12.5}, {"0", 0}, {"abc", 0}, {"", 0}, {"-3", -3}};
    for (const auto& b : balances) {
        UserProperty p;
        p.balance = b.text;
        EXPECT_DOUBLE_EQ(p.balanceValue(), b.value) << b.text;
    }
}

TEST(AccountModels, SharedAmountReader) {
    struct Case {
        Json value;
        double expected;
    } cases[] = {{"3.5", 3.5}, {3, 3.0},   {2.25, 2.25},      {true, 0},
                 {nullptr, 0}, {"abc", 0}, {Json::array(), 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(UserSonUser::toDouble(c.value), c.expected) << c.value.dump();

    const UserRebateRecord absent = UserRebateRecord::fromJson(parse(
        R"({"userId":"2","nickname":"a","headPortrait":"","nicknameCode":"a#1","useType":"server","createTime":"t"})"));
    EXPECT_EQ(absent.inviteRatio, 0.0);
    EXPECT_EQ(absent.rebateAmount, 0.0);
}

TEST(AccountModels, UserBadgeReadsAndWritesInOrder) {
    Json j = parse(kBadge);
    j["isEquip"] = 1.9; // any number, truncated
    j.erase("introduction");
    const UserBadge b = UserBadge::fromJson(j);
    EXPECT_EQ(b.isEquip, 1);
    EXPECT_TRUE(b.isWorn());
    EXPECT_FALSE(b.introduction.has_value());
    EXPECT_EQ(b.createTime, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    const Json written = b.toJson();
    EXPECT_EQ(dumpJson(written),
              QByteArray(R"({"id":"ub1","badgeId":"b1","isEquip":1,"createTime":")") +
                  formatIsoDateTime(b.createTime).toUtf8() +
                  QByteArray(R"(","title":"先锋玩家","link":"https://img/b1.png","introduction":null})"));
    // The writer's form reads back to the same record.
    EXPECT_EQ(UserBadge::fromJson(b.toJson()).toJson(), b.toJson());
}

TEST(AccountModels, UserInfoResponseProcessIsOptionalRolesAreNot) {
    Json j = parse(
        R"({"userInfo":{"id":"2","nickname":"小明"},"badgeList":[],"channelRoles":[{"roleName":"管理员"}]})");
    j["badgeList"].push_back(parse(kBadge));
    UserInfoResponse r = UserInfoResponse::fromJson(j);
    EXPECT_EQ(r.userInfo.nickname, "小明");
    ASSERT_EQ(r.badgeList.size(), 1u);
    ASSERT_EQ(r.channelRoles.size(), 1u);
    EXPECT_EQ(r.channelRoles[0].roleColorType, "single");
    EXPECT_FALSE(r.process.has_value());

    j["process"] = nullptr;
    EXPECT_FALSE(UserInfoResponse::fromJson(j).process.has_value());
    j["process"] = parse(kProcess);
    r = UserInfoResponse::fromJson(j);
    ASSERT_TRUE(r.process.has_value());
    EXPECT_EQ(r.process->timeLeft, 5400000);
    EXPECT_EQ(r.process->processType, "game");

    j["badgeList"][0].erase("link"); // one bad badge fails the whole profile
    expectFailsNaming([](const Json& v) { UserInfoResponse::fromJson(v); }, j, "link");
}

TEST(AccountModels, OptionalFieldsAndDefaults) {
    const ChannelRole role = ChannelRole::fromJson(parse(R"({"id":"r1","roleColorType":null})"));
    EXPECT_EQ(role.id, QString("r1"));
    EXPECT_FALSE(role.roleName.has_value());
    EXPECT_EQ(role.roleColorType, "single");
    EXPECT_EQ(ChannelRole::fromJson(parse(R"({"roleColorType":"gradient"})")).roleColorType, "gradient");

    const PaymentQRCode qr = PaymentQRCode::fromJson(parse(R"({"qrCode":null,"refreshSecond":null})"));
    EXPECT_EQ(qr.logoSrc, "");
    EXPECT_EQ(qr.qrCode, "");
    EXPECT_EQ(qr.refreshSecond, 60);
    EXPECT_EQ(qr.orderNo, "");
    EXPECT_EQ(PaymentQRCode::fromJson(parse(R"({"refreshSecond":120,"orderNo":"A1"})")).refreshSecond, 120);

    const Agreement a = Agreement::fromJson(parse(R"({"title":null})"));
    EXPECT_EQ(a.title, "");
    EXPECT_EQ(a.content, "");

    EXPECT_EQ(FriendSession::fromJson(parse(R"({})")).id, "");
    EXPECT_EQ(FriendSession::fromJson(parse(R"({"id":"s9"})")).id, "s9");

    const UserSearchResult found =
        UserSearchResult::fromJson(parse(R"({"id":"2","nickname":"小明","online":null})"));
    EXPECT_FALSE(found.online);
    EXPECT_FALSE(found.nicknameCode.has_value());
    EXPECT_EQ(dumpJson(found.toJson()), QByteArray(R"({"id":"2","nickname":"小明","online":false})"));
}
