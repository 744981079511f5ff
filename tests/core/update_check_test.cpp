// The version check: how answers are read, the request on the wire, the stall time-out, and the
// installer file names that may come out of an answer.
#include "api/sys/sys_version_api.h"
#include "foundation/session.h"
#include "services/api_service.h"
#include "services/update_check_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <functional>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

const QString kPath = QStringLiteral("/sysVersion/checkUpdate");

FakeAnswer json(int httpStatus, const char* body) {
    return FakeAnswer::raw(httpStatus, "application/json", body);
}

} // namespace

TEST(UpdateCheck, ReadsTheAnswerTable) {
    enum class Outcome { Result, Refused, Unreadable };
    struct Case {
        const char* name;
        FakeAnswer answer;
        Outcome outcome;
        VersionCheckResult result;
        QString message; // of a refusal
    } cases[] = {
        {"update in the body",
         json(200, R"({"status":200,"message":"ok","body":{"isUpdate":true,"targetVersion":"1.2.0",)"
                   R"("content":"<p>新</p>"}})"),
         Outcome::Result,
         VersionCheckResult{true, "1.2.0", "<p>新</p>"},
         {}},
        {"no body: the answer itself",
         json(200, R"({"status":200,"message":"ok","isUpdate":true,"targetVersion":"2"})"),
         Outcome::Result,
         VersionCheckResult{true, "2", std::nullopt},
         {}},
        {"null body: the answer itself",
         json(200, R"({"status":200,"message":"ok","body":null})"),
         Outcome::Result,
         VersionCheckResult{},
         {}},
        {"body true",
         json(200, R"({"status":200,"message":"ok","body":true})"),
         Outcome::Result,
         VersionCheckResult{},
         {}},
        {"body a list",
         json(200, R"({"status":200,"message":"ok","body":[{"isUpdate":true}]})"),
         Outcome::Result,
         VersionCheckResult{},
         {}},
        {"no update",
         json(200, R"({"status":200,"message":"ok","body":{"isUpdate":false}})"),
         Outcome::Result,
         VersionCheckResult{},
         {}},
        {"HTTP 503", json(503, "Service Unavailable"), Outcome::Refused, {}, "网络请求失败，状态码: 503"},
        {"envelope refusal",
         json(200, R"({"status":500,"message":"版本服务维护中"})"),
         Outcome::Refused,
         {},
         "版本服务维护中"},
        {"no message, also on success",
         json(200, R"({"status":200,"body":{"isUpdate":true}})"),
         Outcome::Unreadable,
         {},
         {}},
        {"status as text", json(200, R"({"status":"200","message":"ok"})"), Outcome::Unreadable, {}, {}},
        {"not JSON", json(200, "<html>"), Outcome::Unreadable, {}, {}},
        {"isUpdate of the wrong kind",
         json(200, R"({"status":200,"message":"ok","body":{"isUpdate":"yes"}})"),
         Outcome::Unreadable,
         {},
         {}},
    };
    test::FakeBackend backend;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.enqueue(kPath, c.answer);
        auto check = SysVersionApi::checkUpdateAt(backend.apiUrl(), QStringLiteral("1.0.0"), 5s);
        switch (c.outcome) {
        case Outcome::Result:
            EXPECT_EQ(test::runTask(std::move(check)), c.result);
            break;
        case Outcome::Refused:
            try {
                test::runTask(std::move(check));
                ADD_FAILURE() << "no refusal";
            } catch (const update::ApiException& e) {
                EXPECT_EQ(e.message, c.message);
            }
            break;
        case Outcome::Unreadable:
            EXPECT_THROW(test::runTask(std::move(check)), JsonError);
            break;
        }
    }
}

TEST(UpdateCheck, SendsThePlainRequestWithTheRunningVersion) {
    test::TestContext ctx;
    test::FakeBackend backend;
    ctx->mutableConfig().apiUrl = backend.apiUrl();
    backend.setAnswer(kPath, FakeAnswer::ok(Json{{"isUpdate", false}}));
    UpdateCheckService::Options options;
    options.currentVersion = [] { return QStringLiteral("1.0.0+beta&x=1"); };
    UpdateCheckService service(ctx.context(), options);

    EXPECT_FALSE(test::runTask(service.checkUpdate()).isUpdate);

    const test::FakeRequest& r = backend.last();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/api/sysVersion/checkUpdate");
    EXPECT_EQ(r.rawQuery, "appVersion=1.0.0%2Bbeta%26x%3D1");
    // Not the API client: no session token travels with it.
    EXPECT_FALSE(r.hasHeader("Authorization"));

    // A version that cannot be read fails before anything is sent.
    options.currentVersion = [] { return QString(); };
    UpdateCheckService unknown(ctx.context(), options);
    EXPECT_THROW(test::runTask(unknown.checkUpdate()), std::runtime_error);
    EXPECT_EQ(backend.count(kPath), 1);
}

TEST(UpdateCheck, BelongsToTheSessionItWasSentInOnlyWhenSignedIn) {
    test::TestContext ctx;
    test::FakeBackend backend;
    test::provideApiServices(ctx.context(), backend);
    UpdateCheckService::Options options;
    options.currentVersion = [] { return QStringLiteral("1.0.0"); };
    UpdateCheckService service(ctx.context(), options);
    SysVersionApi api(ctx->get<ApiService>());
    const auto signIn = [&] {
        test::runTask(ctx->get<UserService>().saveUserInfo(Json{{"user", {{"id", "1"}}}, {"token", "tok"}}));
    };

    // Before sign-in: the answer arrives after the sign-in and is read.
    backend.enqueue(kPath, FakeAnswer::ok(Json{{"isUpdate", true}}).heldBack());
    QCoro::Task<VersionCheckResult> beforeSignIn = service.checkUpdate();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    signIn();
    backend.releaseHeld();
    EXPECT_TRUE(test::runTask(std::move(beforeSignIn)).isUpdate);

    // Signed in: an answer (or a failure) after the sign-out reaches nobody, on both paths.
    struct Case {
        const char* name;
        FakeAnswer answer;
        std::function<QCoro::Task<VersionCheckResult>()> check;
    } cases[] = {
        {"the service", FakeAnswer::ok(Json{{"isUpdate", true}}), [&] { return service.checkUpdate(); }},
        {"the update log", FakeAnswer::ok(Json{{"isUpdate", true}}),
         [&] { return api.checkUpdate(QStringLiteral("1.0.0")); }},
        {"a refusal", FakeAnswer::raw(500, "text/html", "<html>"), [&] { return service.checkUpdate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ctx->get<UserService>().isLoggedIn())
            signIn();
        backend.enqueue(kPath, FakeAnswer(c.answer).heldBack());
        QCoro::Task<VersionCheckResult> late = c.check();
        ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
        test::runTask(ctx->get<UserService>().logout());
        backend.releaseHeld();
        EXPECT_THROW(test::runTask(std::move(late)), SessionEnded);
    }
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST(UpdateCheck, ASilentServerFailsTheCheckInsteadOfHoldingStartUp) {
    test::FakeBackend backend;
    backend.setAnswer(kPath, FakeAnswer::ok(Json{{"isUpdate", true}}).heldBack());
    try {
        test::runTask(SysVersionApi::checkUpdateAt(backend.apiUrl(), QStringLiteral("1.0.0"), 100ms), 2s);
        ADD_FAILURE() << "the check did not time out";
    } catch (const update::ApiException&) {
        ADD_FAILURE() << "a time-out is not a refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("检查更新超时")) << e.what();
    }
}

TEST(UpdateCheck, InstallerFileNamesOnlyForSafeVersions) {
    struct Case {
        QString version;
        std::optional<QString> name;
    } cases[] = {
        {"1.2.3", "orvo_update_1.2.3.exe"},
        {"", "orvo_update_.exe"},
        {"2.0.0-beta_1 (x64)", "orvo_update_2.0.0-beta_1 (x64).exe"},
        {"版本1", "orvo_update_版本1.exe"},
        {"../evil", std::nullopt},
        {"1..2", std::nullopt},
        {"a/b", std::nullopt},
        {"a\\b", std::nullopt},
        {"C:1", std::nullopt},
        {"1*", std::nullopt},
        {"1?", std::nullopt},
        {"\"1\"", std::nullopt},
        {"<1>", std::nullopt},
        {"1|2", std::nullopt},
        {QStringLiteral("1\n2"), std::nullopt},
        {QString(QChar(0)), std::nullopt},
        {"1.", std::nullopt},
        {"1 ", std::nullopt},
        {QString(65, QLatin1Char('1')), std::nullopt},
        {QString(64, QLatin1Char('1')), "orvo_update_" + QString(64, QLatin1Char('1')) + ".exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        EXPECT_EQ(UpdateCheckService::installerFileName(c.version), c.name);
    }
}
