// Request shapes and answer reading of the account clients, against the fake backend.
#include "api/captcha/captcha_api.h"
#include "api/friend/friend_session_api.h"
#include "api/sys/sys_agreement_api.h"
#include "api/sys/sys_random_nickname_api.h"
#include "api/sys/sys_version_api.h"
#include "api/user/sms_api.h"
#include "api/user/user_api.h"
#include "api/user/user_blacklist_api.h"
#include "api/user/user_property_api.h"
#include "api/user/user_rebate_api.h"
#include "models/captcha/captcha_check_result.h"
#include "services/api_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvo;
using namespace orvo::test;

namespace {

// What one request looked like on the wire.
struct SeenRequest {
    QByteArray method;
    QString path;                             // below the API base, decoded
    QList<std::pair<QString, QString>> query; // decoded, in order
    QByteArray body;                          // the JSON text, or empty for a GET
};

class Harness {
public:
    Harness() : m_api(provideApiServices(m_ctx.context(), m_backend)) {}
    ApiService& api() { return m_api; }
    // Every later call of `path` gets this envelope.
    void answer(const QString& path, const Json& envelope) {
        m_backend.setAnswer(path, FakeAnswer::raw(200, "application/json", dumpJson(envelope)));
    }
    SeenRequest last() const {
        const FakeRequest& r = m_backend.last();
        SeenRequest out{r.method, r.apiPath, {}, r.body};
        for (const auto& item : r.query.queryItems(QUrl::FullyDecoded))
            out.query.append({item.first, item.second});
        return out;
    }
    int requestCount() const { return static_cast<int>(m_backend.requests().size()); }
    const RecordingToasts& toasts() { return m_ctx.toasts(); }

private:
    TestContext m_ctx;
    FakeBackend m_backend;
    ApiService& m_api;
};

Json envelope(const Json& body) {
    Json e{{"status", 200}, {"message", "ok"}};
    if (!body.is_discarded())
        e["body"] = body;
    return e;
}
const Json kNoBody = Json(Json::value_t::discarded);

using Query = QList<std::pair<QString, QString>>;

struct ShapeCase {
    const char* name;
    std::function<QCoro::Task<>(ApiService&)> call;
    const char* method;
    const char* path;
    Query query;
    const char* body; // nullptr for a GET
};

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

std::vector<ShapeCase> shapeCases() {
    return {
        {"password login",
         [](ApiService& a) { return ignore(UserApi(a).pwdLogin("13800000000", "secret")); },
         "POST",
         "/user/pwdLogin",
         {},
         R"({"phone":"13800000000","password":"secret"})"},
        {"SMS login without invite code",
         [](ApiService& a) { return ignore(UserApi(a).smsLogin("13800000000", "123456")); },
         "POST",
         "/user/smsLogin",
         {},
         R"({"phone":"13800000000","code":"123456"})"},
        {"SMS login with an empty invite code",
         [](ApiService& a) { return ignore(UserApi(a).smsLogin("13800000000", "123456", QString())); },
         "POST",
         "/user/smsLogin",
         {},
         R"({"phone":"13800000000","code":"123456"})"},
        {"SMS login with an invite code",
         [](ApiService& a) {
             return ignore(UserApi(a).smsLogin("13800000000", "123456", QString("OV8K2Q")));
         },
         "POST",
         "/user/smsLogin",
         {},
         R"({"phone":"13800000000","code":"123456","inviteCode":"OV8K2Q"})"},
        {"log out", [](ApiService& a) { return UserApi(a).logout(); }, "POST", "/user/logout", {}, "{}"},
        {"delete account",
         [](ApiService& a) { return UserApi(a).logOff(" pw "); },
         "POST",
         "/user/logOff",
         {},
         R"({"password":" pw "})"},
        {"change password",
         [](ApiService& a) { return UserApi(a).updatePassword("654321", "newpass1", "newpass1"); },
         "POST",
         "/user/updatePassword",
         {},
         R"({"password":"newpass1","confirmPassword":"newpass1","code":"654321"})"},
        {"current user",
         [](ApiService& a) { return ignore(UserApi(a).getCurrentUserInfo()); },
         "GET",
         "/user/getInfo",
         {},
         nullptr},
        {"editable profile",
         [](ApiService& a) { return ignore(UserApi(a).getInfoBySetting()); },
         "GET",
         "/user/getInfoBySetting",
         {},
         nullptr},
        {"save profile with nothing optional",
         [](ApiService& a) { return ignore(UserApi(a).saveInfo("bg.png", "head.png", "", "小明", {})); },
         "POST",
         "/user/saveInfo",
         {},
         R"({"nickname":"小明","headPortrait":"head.png","background":"bg.png"})"},
        {"save profile with introduction and badges",
         [](ApiService& a) {
             return ignore(
                 UserApi(a).saveInfo("bg.png", "head.png", R"([{"insert":"\n"}])", "小明", {"b2", "b1"}));
         },
         "POST",
         "/user/saveInfo",
         {},
         R"({"nickname":"小明","headPortrait":"head.png","background":"bg.png","introduction":"[{\"insert\":\"\\n\"}]","userBadgeIds":["b2","b1"]})"},
        {"search users",
         [](ApiService& a) { return ignore(UserApi(a).searchUser("晚 风&x=1")); },
         "GET",
         "/user/searchUser",
         {{"searchText", "晚 风&x=1"}},
         nullptr},
        {"invite information",
         [](ApiService& a) { return ignore(UserApi(a).getInviteInfo()); },
         "GET",
         "/user/getInviteCode",
         {},
         nullptr},
        {"invited users page",
         [](ApiService& a) {
             return ignore(UserApi(a).getSonUsers({2, 20}));
         },
         "GET",
         "/user/getSonUsers",
         {{"currentPage", "2"}, {"pageSize", "20"}},
         nullptr},
        {"profile without channel",
         [](ApiService& a) { return ignore(UserApi(a).getUserInfo(std::nullopt, "10002")); },
         "GET",
         "/user/getInfoByUserId",
         {{"userId", "10002"}},
         nullptr},
        {"profile with channel",
         [](ApiService& a) { return ignore(UserApi(a).getUserInfo(QString("c1"), "10002")); },
         "GET",
         "/user/getInfoByUserId",
         {{"userId", "10002"}, {"channelId", "c1"}},
         nullptr},
        {"login SMS",
         [](ApiService& a) { return SmsApi(a).sendLoginSms("13800000000", "cap-1"); },
         "POST",
         "/sms/sendLoginSms",
         {},
         R"({"phone":"13800000000","token":"cap-1"})"},
        {"password SMS",
         [](ApiService& a) { return SmsApi(a).sendPasswordSms("cap-2"); },
         "POST",
         "/sms/sendPasswordSms",
         {},
         R"({"token":"cap-2"})"},
        {"balance SMS",
         [](ApiService& a) { return SmsApi(a).sendBalanceSms("cap-3"); },
         "POST",
         "/sms/sendBalanceSms",
         {},
         R"({"token":"cap-3"})"},
        {"wallet summary",
         [](ApiService& a) { return ignore(UserPropertyApi(a).getProperty()); },
         "GET",
         "/userProperty/getProperty",
         {},
         nullptr},
        {"recharge order",
         [](ApiService& a) { return ignore(UserPropertyApi(a).balanceRecharge("WeChat", 30.5)); },
         "POST",
         "/userProperty/balanceRecharge",
         {},
         R"({"rechargeAmount":30.5,"payType":"WeChat"})"},
        // The amount goes out as the number the text read as: 50 stays an integer, "50." a float.
        {"recharge order for an integer amount",
         [](ApiService& a) { return ignore(UserPropertyApi(a).balanceRecharge("Alipay", Json(50))); },
         "POST",
         "/userProperty/balanceRecharge",
         {},
         R"({"rechargeAmount":50,"payType":"Alipay"})"},
        {"recharge order for a float amount without decimals",
         [](ApiService& a) { return ignore(UserPropertyApi(a).balanceRecharge("WeChat", Json(50.0))); },
         "POST",
         "/userProperty/balanceRecharge",
         {},
         R"({"rechargeAmount":50.0,"payType":"WeChat"})"},
        {"rebate page",
         [](ApiService& a) {
             return ignore(UserRebateApi(a).getRebatePage({2, 20}));
         },
         "GET",
         "/userRebate/rebatePage",
         {{"currentPage", "2"}, {"pageSize", "20"}},
         nullptr},
        {"agreement",
         [](ApiService& a) { return ignore(SysAgreementApi(a).getAgreement("cloudserver_agreement")); },
         "GET",
         "/sysAgreement/getAgreement/cloudserver_agreement",
         {},
         nullptr},
        // The fake logs paths decoded: "?" and "#" staying in the path (no query) shows the key
        // went out percent-encoded as one segment.
        {"agreement key is one path segment",
         [](ApiService& a) { return ignore(SysAgreementApi(a).getAgreement("../a b?c#d")); },
         "GET",
         "/sysAgreement/getAgreement/../a b?c#d",
         {},
         nullptr},
        {"random nickname",
         [](ApiService& a) { return ignore(SysRandomNicknameApi(a).getRandomNickname()); },
         "GET",
         "/sysRandomNickname/getRandomNickname",
         {},
         nullptr},
        {"version history",
         [](ApiService& a) { return ignore(SysVersionApi(a).getVersionRecord()); },
         "GET",
         "/sysVersion/getVersionRecord",
         {},
         nullptr},
        {"captcha",
         [](ApiService& a) { return ignore(CaptchaApi(a).getBlockPuzzleCaptcha()); },
         "GET",
         "/captcha/get",
         {{"captchaType", "blockPuzzle"}},
         nullptr},
        {"captcha check",
         [](ApiService& a) {
             return ignore(CaptchaApi(a).checkBlockPuzzleCaptcha(CaptchaPoint{170.0}, "cap-9"));
         },
         "POST",
         "/captcha/check",
         {},
         R"({"token":"cap-9","pointJson":"{\"x\":170.0,\"y\":5}","captchaType":"blockPuzzle"})"},
        {"conversation with one user",
         [](ApiService& a) { return ignore(FriendSessionApi(a).createGroupSession({"10002"})); },
         "POST",
         "/friendSession/createGroup",
         {},
         R"({"userIds":["10002"]})"},
        {"blacklist, the id as one segment",
         [](ApiService& a) { return UserBlacklistApi(a).addToBlacklist("10/../x y?"); },
         "POST",
         "/userBlacklist/addToBlacklist/10/../x y?",
         {},
         "{}"},
    };
}

} // namespace

TEST(AccountApi, RequestShapes) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.answer(c.path, envelope(Json::object()));
        try {
            runTask(c.call(h.api()));
        } catch (const std::exception&) {
            // Some readers refuse the empty object; only the request matters here.
        }
        ASSERT_EQ(h.requestCount(), 1);
        const SeenRequest r = h.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.path.toStdString(), c.path);
        EXPECT_EQ(r.query, c.query);
        if (c.body) {
            EXPECT_EQ(dumpJson(parseJson(r.body)), QByteArray(c.body));
        }
    }
}

TEST(AccountApi, AnswersWithoutDataGiveTheStatedDefaults) {
    for (const Json& none : {kNoBody, Json(nullptr), Json(false)}) {
        SCOPED_TRACE(none.is_discarded() ? "absent" : none.dump());
        Harness h;
        auto answer = [&](const char* path) { h.answer(path, envelope(none)); };

        answer("/userProperty/getProperty");
        const UserProperty p = runTask(UserPropertyApi(h.api()).getProperty());
        EXPECT_EQ(p.balance, "0");
        EXPECT_EQ(p.rebate, "0");
        EXPECT_EQ(p.phone, "");

        answer("/user/searchUser");
        EXPECT_TRUE(runTask(UserApi(h.api()).searchUser("x")).empty());

        answer("/user/getInviteCode");
        EXPECT_EQ(dumpJson(runTask(UserApi(h.api()).getInviteInfo())),
                  R"({"inviteCode":"","rebate":"0.00"})");

        answer("/user/getInfoBySetting");
        EXPECT_EQ(dumpJson(runTask(UserApi(h.api()).getInfoBySetting())),
                  R"({"userInfo":{},"badgeList":[]})");

        answer("/userProperty/balanceRecharge");
        const PaymentQRCode qr = runTask(UserPropertyApi(h.api()).balanceRecharge("WeChat", 10));
        EXPECT_EQ(qr.qrCode, "");
        EXPECT_EQ(qr.refreshSecond, 60);

        answer("/sysAgreement/getAgreement/k");
        const Agreement a = runTask(SysAgreementApi(h.api()).getAgreement("k"));
        EXPECT_EQ(a.title, "");
        EXPECT_EQ(a.content, "");

        answer("/userRebate/rebatePage");
        const auto rebates = runTask(UserRebateApi(h.api()).getRebatePage({1, 10}));
        EXPECT_TRUE(rebates.list.empty());
        EXPECT_FALSE(rebates.isNested);
        EXPECT_EQ(rebates.totalPages, 0);

        answer("/sysVersion/getVersionRecord");
        EXPECT_TRUE(runTask(SysVersionApi(h.api()).getVersionRecord()).empty());

        answer("/friendSession/createGroup");
        EXPECT_FALSE(runTask(FriendSessionApi(h.api()).createGroupSession({"10002"})).has_value());

        // These have no default: the body must be an object.
        answer("/user/getInfo");
        EXPECT_THROW(runTask(UserApi(h.api()).getCurrentUserInfo()), JsonError);
        answer("/user/getSonUsers");
        EXPECT_THROW(runTask(UserApi(h.api()).getSonUsers({1, 10})), JsonError);
        answer("/user/getInfoByUserId");
        EXPECT_THROW(runTask(UserApi(h.api()).getUserInfo(std::nullopt, "2")), JsonError);
        answer("/captcha/get");
        EXPECT_THROW(runTask(CaptchaApi(h.api()).getBlockPuzzleCaptcha()), JsonError);

        // A nickname answer without a body is the empty text; a body of false is wrong.
        answer("/sysRandomNickname/getRandomNickname");
        if (none.is_boolean()) {
            EXPECT_THROW(runTask(SysRandomNicknameApi(h.api()).getRandomNickname()), JsonError);
        } else {
            EXPECT_EQ(runTask(SysRandomNicknameApi(h.api()).getRandomNickname()), "");
        }
    }
}

TEST(AccountApi, AnswersWithDataAreRead) {
    Harness h;
    h.answer("/user/searchUser",
             envelope(parseJson(QByteArray(R"([{"id":"3","nickname":"晚风","online":true}])"))));
    const auto found = runTask(UserApi(h.api()).searchUser("晚"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].online);

    h.answer(
        "/user/getSonUsers",
        envelope(parseJson(QByteArray(
            R"({"list":[{"id":"7","nickname":"木木","nicknameCode":"木木#3","headPortrait":"",)"
            R"("createTime":"2024-01-01 10:00:00","totalRebate":"12.5"}],"isNested":true,"totalPages":2})"))));
    const auto sons = runTask(UserApi(h.api()).getSonUsers({1, 10}));
    ASSERT_EQ(sons.list.size(), 1);
    EXPECT_EQ(sons.list[0].totalRebate, 12.5);
    EXPECT_TRUE(sons.isNested);

    h.answer("/userRebate/rebatePage",
             envelope(parseJson(QByteArray(
                 R"({"list":[{"userId":"7","nickname":"木木","headPortrait":"","nicknameCode":"木木#3",)"
                 R"("inviteRatio":0.05,"rebateAmount":3,"useType":"server","createTime":"t"}]})"))));
    const auto rebates = runTask(UserRebateApi(h.api()).getRebatePage({1, 10}));
    ASSERT_EQ(rebates.list.size(), 1);
    EXPECT_EQ(rebates.list[0].rebateAmount, 3.0);
    EXPECT_FALSE(rebates.isNested);

    h.answer("/sysRandomNickname/getRandomNickname", envelope("快乐的熊猫"));
    EXPECT_EQ(runTask(SysRandomNicknameApi(h.api()).getRandomNickname()), "快乐的熊猫");

    h.answer("/friendSession/createGroup", envelope(Json{{"id", "s-1"}}));
    EXPECT_EQ(runTask(FriendSessionApi(h.api()).createGroupSession({"3"}))->id, "s-1");

    h.answer("/captcha/check", envelope(Json{{"result", true}}));
    EXPECT_TRUE(
        CaptchaCheckResult::accepted(runTask(CaptchaApi(h.api()).checkBlockPuzzleCaptcha({0.0}, "t"))));

    // One record without its time empties nothing quietly: the whole history fails.
    h.answer("/sysVersion/getVersionRecord",
             envelope(parseJson(
                 QByteArray(R"([{"id":"1","appVersion":"1.0","content":"","createTime":"2024-03-05T10:00:00"},
                                              {"id":"2","appVersion":"1.1","content":""}])"))));
    EXPECT_THROW(runTask(SysVersionApi(h.api()).getVersionRecord()), JsonError);

    h.answer("/userProperty/getProperty", envelope("not an object"));
    EXPECT_THROW(runTask(UserPropertyApi(h.api()).getProperty()), JsonError);
}
