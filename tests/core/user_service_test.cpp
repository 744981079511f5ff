#include "foundation/async.h"
#include "os/secret_store.h"
#include "services/api_service.h"
#include "services/user/session_hooks.h"
#include "services/user/texts.h"
#include "services/user/user_service.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/recording_toasts.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class RecordingHooks final : public SessionHooks {
public:
    QCoro::Task<> openDatabase(QString userId) override {
        log << "openDatabase:" + userId;
        if (failOpen)
            throw std::runtime_error("disk full");
        co_return;
    }
    QCoro::Task<> closeDatabase() override {
        log << "closeDatabase";
        if (failClose)
            throw std::runtime_error("locked");
        co_return;
    }
    void connectPush() override { log << "connectPush"; }
    void disconnectPush() override {
        log << "disconnectPush";
        if (failDisconnect)
            throw std::runtime_error("socket gone");
    }
    QCoro::Task<> initOnlinePlay() override {
        log << "initOnlinePlay";
        co_return;
    }
    QCoro::Task<> startProcessMonitor() override {
        log << "startProcessMonitor";
        while (holdMonitor) // the first report waits for a backend that does not answer
            co_await sleepFor(std::chrono::milliseconds(5));
        log << "monitorStarted";
    }
    void stopProcessMonitor() override { log << "stopProcessMonitor"; }

    QStringList log;
    bool failOpen = false;
    bool failClose = false;
    bool failDisconnect = false;
    bool holdMonitor = false;
};

Json loginAnswer(
    const char* userJson = R"({"id":"10001","nickname":"小欧","createTime":"2024-01-15 08:30:00"})") {
    Json answer = {{"user", parseJson(QByteArray(userJson))}, {"token", "secret-token-1"}};
    return answer;
}

class UserServiceTest : public ::testing::Test {
protected:
    UserServiceTest() {
        secrets = &ctx->provide<SecretStore>(std::make_unique<test::FakeSecretStore>());
        hooks = &ctx->provide<SessionHooks>(std::make_unique<RecordingHooks>());
        users = &ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    }
    QString storedUserInfo() { return ctx.preferences().value("user_info").toString(); }

    test::TestContext ctx;
    test::FakeSecretStore* secrets = nullptr;
    RecordingHooks* hooks = nullptr;
    UserService* users = nullptr;
};

TEST_F(UserServiceTest, SignInStoresRecordWithoutTokenAndStartsUserServices) {
    QSignalSpy changed(users, &UserService::sessionChanged);
    test::runTask(users->saveUserInfo(loginAnswer()));

    EXPECT_TRUE(users->isLoggedIn());
    EXPECT_EQ(users->getToken(), "secret-token-1");
    EXPECT_EQ(users->getUserId(), "10001");
    EXPECT_EQ(users->getCurrentUser()->nickname, "小欧");
    EXPECT_EQ(changed.count(), 1);

    const Json stored = parseJson(storedUserInfo());
    EXPECT_EQ(stored["id"], "10001");
    EXPECT_EQ(stored["token"], "");
    EXPECT_FALSE(storedUserInfo().contains("secret-token-1"));
    EXPECT_EQ(secrets->secrets.value("user_token"), "secret-token-1");
    EXPECT_FALSE(ctx.preferences().contains("user_token"));

    EXPECT_EQ(hooks->log, (QStringList{"openDatabase:10001", "connectPush", "initOnlinePlay",
                                       "startProcessMonitor", "monitorStarted"}));
}

TEST_F(UserServiceTest, SignInDoesNotWaitForTheFirstActivityReport) {
    hooks->holdMonitor = true;
    test::runTask(users->saveUserInfo(loginAnswer()));
    EXPECT_TRUE(users->isLoggedIn());
    EXPECT_EQ(hooks->log.last(), "startProcessMonitor");
    hooks->holdMonitor = false;
    EXPECT_TRUE(test::waitUntil([&] { return hooks->log.last() == "monitorStarted"; }));
}

TEST_F(UserServiceTest, RestartRestoresTheSessionFromTheStores) {
    test::runTask(users->saveUserInfo(loginAnswer()));
    UserService& again = ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    EXPECT_FALSE(again.isLoggedIn()); // nothing read before restore()
    test::runTask(again.restore());
    EXPECT_TRUE(again.isLoggedIn());
    EXPECT_EQ(again.getToken(), "secret-token-1");
    EXPECT_EQ(again.getUserId(), "10001");
    const auto user = again.getCurrentUser();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->createTime, QDateTime(QDate(2024, 1, 15), QTime(8, 30), Qt::LocalTime));
    EXPECT_TRUE(user->token.isEmpty());
}

TEST_F(UserServiceTest, UnreadableLoginAnswerStoresNothing) {
    for (const char* user : {R"({"id":10001})", R"({"id":"1","createTime":"soon"})"}) {
        SCOPED_TRACE(user);
        EXPECT_THROW(test::runTask(users->saveUserInfo(loginAnswer(user))), JsonError);
    }
    EXPECT_THROW(test::runTask(users->saveUserInfo(Json{{"user", Json::object()}, {"token", 5}})), JsonError);
    EXPECT_FALSE(users->isLoggedIn());
    EXPECT_FALSE(ctx.preferences().contains("user_info"));
    EXPECT_TRUE(secrets->secrets.isEmpty());
    EXPECT_TRUE(hooks->log.isEmpty());
}

TEST_F(UserServiceTest, TokenThatCannotBeStoredLeavesNothingHalfSet) {
    secrets->failWrites = true;
    QSignalSpy changed(users, &UserService::sessionChanged);
    EXPECT_ANY_THROW(test::runTask(users->saveUserInfo(loginAnswer())));
    EXPECT_FALSE(users->isLoggedIn());
    EXPECT_FALSE(users->getToken().has_value());
    EXPECT_FALSE(users->getCurrentUser().has_value());
    EXPECT_FALSE(users->getUserId().has_value());
    EXPECT_FALSE(ctx.preferences().contains("user_info"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(hooks->log.isEmpty());
}

TEST_F(UserServiceTest, MissingCreateTimeIsTheMomentOfSignIn) {
    test::runTask(users->saveUserInfo(loginAnswer(R"({"id":"3"})")));
    EXPECT_EQ(users->getCurrentUser()->createTime, ctx.clock().now());
}

TEST_F(UserServiceTest, DatabaseFailureIsReportedAndTheUserStaysSignedIn) {
    hooks->failOpen = true;
    test::DiagCapture diag;
    test::runTask(users->saveUserInfo(loginAnswer()));
    EXPECT_TRUE(users->isLoggedIn());
    EXPECT_TRUE(diag.contains(texts::kDatabaseOpenFailed + "disk full"));
    EXPECT_TRUE(hooks->log.contains("startProcessMonitor"));
}

TEST_F(UserServiceTest, LogoutRunsEveryStepEvenWhenStepsFail) {
    test::runTask(users->saveUserInfo(loginAnswer()));
    hooks->log.clear();
    hooks->failDisconnect = true;
    hooks->failClose = true;
    QSignalSpy changed(users, &UserService::sessionChanged);
    test::DiagCapture diag;
    test::runTask(users->logout());

    // The session ends before the first await: nothing reports for it while the database closes.
    EXPECT_EQ(hooks->log, (QStringList{"disconnectPush", "stopProcessMonitor", "closeDatabase"}));
    EXPECT_FALSE(ctx.preferences().contains("user_info"));
    EXPECT_FALSE(secrets->secrets.contains("user_token"));
    EXPECT_FALSE(users->getToken().has_value());
    EXPECT_FALSE(users->getCurrentUser().has_value());
    EXPECT_FALSE(users->getUserId().has_value());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(diag.contains("socket gone"));
    EXPECT_TRUE(diag.contains("locked"));
    for (const QString& line : diag.lines())
        EXPECT_FALSE(line.contains("secret-token-1"));
}

TEST_F(UserServiceTest, LogoutWhenTheTokenCannotBeRemovedAsksAgainThenSaysSo) {
    test::runTask(users->saveUserInfo(loginAnswer()));
    secrets->failRemoves = true;
    test::DiagCapture diag;
    test::runTask(users->logout());
    EXPECT_FALSE(users->isLoggedIn());
    EXPECT_FALSE(ctx.preferences().contains("user_info"));
    EXPECT_TRUE(diag.contains("user_token"));
    EXPECT_EQ(secrets->removes, 2);
    // The next start would sign the user back in: the user is told.
    EXPECT_EQ(ctx.toasts().errors(), QStringList{texts::kTokenNotForgotten});

    // A keyring that refuses only once forgets the token on the second request, silently.
    test::runTask(users->saveUserInfo(loginAnswer()));
    ctx.toasts().clear();
    secrets->removes = 0;
    secrets->failRemoves = false;
    secrets->failNextRemoves = 1;
    test::runTask(users->logout());
    EXPECT_EQ(secrets->removes, 2);
    EXPECT_FALSE(secrets->secrets.contains("user_token"));
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
}

TEST_F(UserServiceTest, StoredStateEdgeCases) {
    secrets->secrets.insert("user_token", "");
    test::runTask(users->restore());
    EXPECT_FALSE(users->isLoggedIn());

    ctx.preferences().setValue("user_info", "{not json");
    test::DiagCapture diag;
    EXPECT_FALSE(users->getCurrentUser().has_value());
    EXPECT_FALSE(users->getCurrentUser().has_value());
    EXPECT_EQ(diag.lines().size(), 2);
    EXPECT_TRUE(diag.lines().first().startsWith(texts::kUserInfoUnreadable));
    EXPECT_FALSE(users->getUserId().has_value());
}

TEST(UserServiceUpdate, ReloadsTheUserAndNeverStoresTheToken) {
    test::TestContext ctx;
    test::FakeBackend backend;
    test::provideApiServices(ctx.context(), backend);
    UserService& users = ctx->get<UserService>();
    test::runTask(users.saveUserInfo(loginAnswer()));

    backend.enqueue("/user/getInfo",
                    test::FakeAnswer::ok(Json{{"id", "10001"}, {"nickname", "新名字"}, {"token", "leaked"}}));
    test::runTask(users.updateUserInfo());
    EXPECT_EQ(users.getCurrentUser()->nickname, "新名字");
    EXPECT_EQ(backend.last().header("authorization"), "Bearer secret-token-1");
    const QString stored = ctx.preferences().value("user_info").toString();
    EXPECT_EQ(parseJson(stored)["token"], "");
    EXPECT_FALSE(stored.contains("secret-token-1"));

    backend.enqueue("/user/getInfo", test::FakeAnswer::envelope(500, "服务异常"));
    EXPECT_ANY_THROW(test::runTask(users.updateUserInfo()));
    EXPECT_EQ(users.getCurrentUser()->nickname, "新名字");
    EXPECT_EQ(parseJson(ctx.preferences().value("user_info").toString())["nickname"], "新名字");
}

} // namespace
