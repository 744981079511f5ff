#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/online_play_control.h"
#include "foundation/room_leave_prompt.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "services/api_service_envelope.h"
#include "services/api_service_texts.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/recording_online_play.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoro/QCoroSignal>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

// A port on 127.0.0.1 where nothing listens: connections are refused.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Transport failures scripted per attempt; once the script is used up, requests go out for real.
class ScriptedHttpClient final : public HttpClient {
public:
    struct Failure {
        QString text;
        bool requestSent = false;
        bool timedOut = false;
    };
    std::vector<Failure> script;
    int sends = 0;
    std::function<void()> onSend; // runs as each request is handed over

    QCoro::Task<HttpResponse> send(QByteArray verb, QNetworkRequest request, QByteArray body) override {
        if (onSend)
            onSend();
        if (sends++ < static_cast<int>(script.size())) {
            const Failure f = script[sends - 1];
            throw HttpError(f.text, QNetworkReply::UnknownNetworkError, f.requestSent, f.timedOut);
        }
        co_return co_await HttpClient::send(std::move(verb), std::move(request), std::move(body));
    }
};

class RecordingNavigator final : public Navigator {
public:
    explicit RecordingNavigator(UserService& users) : m_users(users) {}
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return location; }
    void go(const QString& to, const QVariant&) override {
        location = to;
        signedInAtNavigation = m_users.isLoggedIn();
    }
    QString location = QStringLiteral("/friend");
    bool signedInAtNavigation = true;

private:
    UserService& m_users;
};

class HeldPrompt final : public QObject, public RoomLeavePrompt {
    Q_OBJECT
public:
    QCoro::Task<bool> confirmLeave(QString title, QString message) override {
        asked.push_back({title, message});
        const auto answer = co_await qCoro(this, &HeldPrompt::answered);
        co_return answer;
    }
    std::vector<std::pair<QString, QString>> asked;
signals:
    void answered(bool confirm);
};

class ApiServiceTest : public ::testing::Test {
protected:
    ApiService& api() {
        return m_api ? *m_api : *(m_api = &test::provideApiServices(ctx.context(), backend));
    }
    // An API client whose transport failures follow `client`'s script.
    ApiService& scriptedApi(std::unique_ptr<ScriptedHttpClient> client, QString base = {}) {
        scripted = &ctx->provide<HttpClient>(std::move(client));
        ApiService& a = test::provideApiServices(ctx.context(), backend);
        if (!base.isEmpty()) {
            ctx->mutableConfig().apiUrl = base;
            m_api = &ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
            return *m_api;
        }
        return *(m_api = &a);
    }
    QCoro::Task<> signIn(const QString& token) {
        Json answer = {{"user", {{"id", "7"}, {"nickname", "测试"}}}};
        answer["token"] = token;
        return ctx->get<UserService>().saveUserInfo(answer);
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    ScriptedHttpClient* scripted = nullptr;

private:
    ApiService* m_api = nullptr;
};

struct EnvelopeCase {
    const char* name;
    FakeAnswer answer;
    std::optional<Json> result; // nothing: the call fails
    QString failureText;        // text of the failure (when it fails)
    QStringList toasts;
};

TEST_F(ApiServiceTest, EnvelopeRules) {
    const QString malformed502 = texts::kMalformedAnswer + QStringLiteral(" (HTTP 502)");
    const QString malformed200 = texts::kMalformedAnswer + QStringLiteral(" (HTTP 200)");
    const EnvelopeCase cases[] = {
        {"no body", FakeAnswer::okWithoutBody(), Json(true), {}, {}},
        {"null body", FakeAnswer::ok(nullptr), Json(true), {}, {}},
        {"false body", FakeAnswer::ok(false), Json(false), {}, {}},
        {"object body", FakeAnswer::ok(Json{{"a", 1}}), Json{{"a", 1}}, {}, {}},
        {"HTTP 500 with status 200", FakeAnswer::envelope(200, "ok", Json(5), 500), Json(5), {}, {}},
        {"message missing",
         FakeAnswer::raw(200, "application/json", R"({"status":200})"),
         std::nullopt,
         malformed200,
         {malformed200}},
        {"status as text",
         FakeAnswer::raw(200, "application/json", R"({"status":"200","message":"ok"})"),
         std::nullopt,
         malformed200,
         {malformed200}},
        {"not an object",
         FakeAnswer::raw(200, "application/json", "[1,2]"),
         std::nullopt,
         malformed200,
         {malformed200}},
        {"HTML error page",
         FakeAnswer::raw(502, "text/html", "<html><title>Gateway Timeout</title></html>"),
         std::nullopt,
         malformed502,
         {malformed502}},
        {"other status", FakeAnswer::envelope(400, "参数错误"), std::nullopt, "参数错误", {"参数错误"}},
        {"520 is silent", FakeAnswer::envelope(520, "静默"), std::nullopt, "静默", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        ctx.toasts().clear();
        backend.enqueue("/probe", c.answer);
        try {
            const Json result = test::runTask(api().get("/probe"));
            ASSERT_TRUE(c.result.has_value()) << "succeeded with " << result.dump();
            EXPECT_EQ(result, *c.result);
        } catch (const std::exception& e) {
            ASSERT_FALSE(c.result.has_value()) << e.what();
            EXPECT_EQ(QString::fromUtf8(e.what()), c.failureText);
        }
        EXPECT_EQ(ctx.toasts().errors(), c.toasts);
        EXPECT_EQ(backend.count("/probe"), 1) << "answers are never retried";
    }
}

TEST_F(ApiServiceTest, ApiExceptionCarriesSilenceFlag) {
    backend.enqueue("/a", FakeAnswer::envelope(520, "x"));
    backend.enqueue("/a", FakeAnswer::envelope(403, "无权限"));
    for (bool silent : {true, false}) {
        try {
            test::runTask(api().get("/a"));
            FAIL() << "no failure";
        } catch (const ApiException& e) {
            EXPECT_EQ(e.noShowError, silent);
        }
    }
}

TEST_F(ApiServiceTest, SendsFixedHeadersFullyEncodedQueryAndToken) {
    backend.setAnswer("/list", FakeAnswer::okWithoutBody());
    test::runTask(api().get("/list", Json{{"currentPage", 1},
                                          {"pageSize", 20},
                                          {"q", "a+b c&d=é"},
                                          {"nil", nullptr},
                                          {"flag", true},
                                          {"ratio", 1.5}}));
    const auto& r = backend.last();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.rawQuery, "currentPage=1&pageSize=20&q=a%2Bb%20c%26d%3D%C3%A9&nil=null&flag=true&ratio=1.5");
    EXPECT_EQ(r.queryValue("q"), "a+b c&d=é");
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_EQ(r.header("accept"), "application/json");
    EXPECT_EQ(r.header("user-agent"), "OrvoClient/1.0");
    EXPECT_EQ(r.header("connection"), "close");
    EXPECT_EQ(r.header("cache-control"), "no-cache");
    EXPECT_EQ(r.header("pragma"), "no-cache");
    EXPECT_TRUE(r.header("accept-encoding").contains("gzip"));
    EXPECT_FALSE(r.hasHeader("authorization"));

    test::runTask(signIn("tok-123"));
    test::runTask(api().post("/list"));
    const auto& p = backend.last();
    EXPECT_EQ(p.method, "POST");
    EXPECT_EQ(p.body, "{}");
    EXPECT_EQ(p.header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(p.header("authorization"), "Bearer tok-123");

    test::runTask(api().post("/list", Json{{"name", "欧沃"}}));
    EXPECT_EQ(backend.last().json(), (Json{{"name", "欧沃"}}));
}

TEST_F(ApiServiceTest, DecodesCompressedAnswers) {
    const QByteArray envelope = R"({"status":200,"message":"ok","body":"压缩"})";
    backend.enqueue("/z", FakeAnswer::raw(200, "application/json", qCompress(envelope).mid(4))
                              .withHeader("Content-Encoding", "deflate"));
    EXPECT_EQ(test::runTask(api().get("/z")), Json("压缩"));
}

TEST_F(ApiServiceTest, ConnectionRefusedOpensTheServerDownWindow) {
    const quint16 port = closedPort();
    ApiService& a = scriptedApi(std::make_unique<ScriptedHttpClient>(),
                                QStringLiteral("http://127.0.0.1:%1/api").arg(port));
    try {
        test::runTask(a.get("/x"));
        FAIL() << "no failure";
    } catch (const HttpError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("connection refused"));
    }
    EXPECT_EQ(ctx.clock().sleeps(), (std::vector<std::chrono::milliseconds>{500ms, 2000ms}));
    EXPECT_EQ(scripted->rebuildCount(), 2);
    EXPECT_EQ(scripted->sends, 3);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{texts::kServerUnreachable});
    EXPECT_TRUE(a.isServerDown());

    // Within 30 whole seconds every call fails at once, without a request or a toast.
    ctx.toasts().clear();
    for (auto wait : {0ms, 29999ms, 999ms /* 30.998 s: still 30 whole seconds */}) {
        ctx.clock().advance(wait);
        try {
            test::runTask(a.get("/x"));
            FAIL() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), texts::kServerDown);
        }
    }
    EXPECT_EQ(scripted->sends, 3);
    EXPECT_TRUE(ctx.toasts().all().empty());

    // Past the window the next call goes out; its success marks the server up.
    ctx.clock().advance(2ms);
    test::FakeBackend revived(port);
    revived.setAnswer("/x", FakeAnswer::ok("back"));
    EXPECT_EQ(test::runTask(a.get("/x")), Json("back"));
    EXPECT_FALSE(a.isServerDown());
}

TEST_F(ApiServiceTest, RetryableFailuresWaitThenSucceed) {
    auto client = std::make_unique<ScriptedHttpClient>();
    client->script = {{"socket timeout"}, {"socket timeout"}};
    ApiService& a = scriptedApi(std::move(client));
    backend.setAnswer("/r", FakeAnswer::ok(42));
    EXPECT_EQ(test::runTask(a.get("/r")), Json(42));
    EXPECT_EQ(ctx.clock().sleeps(), (std::vector<std::chrono::milliseconds>{300ms, 600ms}));
    EXPECT_TRUE(ctx.toasts().all().empty());
    EXPECT_FALSE(a.isServerDown());
    EXPECT_EQ(scripted->rebuildCount(), 2);
}

TEST_F(ApiServiceTest, ARetryIsNotSentInAnotherSession) {
    auto client = std::make_unique<ScriptedHttpClient>();
    client->script = {{"connection refused"}, {"connection refused"}, {"connection refused"},
                      {"connection refused"}, {"connection refused"}, {"connection refused"}};
    ApiService& a = scriptedApi(std::move(client));
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"signed out", [&] { test::runTask(ctx->get<UserService>().logout()); }},
        {"another user", [&] { test::runTask(signIn(QStringLiteral("t-new"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::runTask(signIn(QStringLiteral("t-old")));
        const int before = scripted->sends;
        scripted->onSend = [&] {
            if (scripted->sends == before)
                c.change();
        };
        ctx.toasts().clear();
        EXPECT_THROW(test::runTask(a.post("/user/process")), SessionEnded);
        EXPECT_EQ(scripted->sends, before + 1);
        EXPECT_TRUE(ctx.toasts().errors().isEmpty());
        ctx.clock().advance(31s); // past the server-down window the first failure opened
    }
}

TEST_F(ApiServiceTest, FailureClassificationDrivesRetries) {
    struct Case {
        const char* name;
        bool post;
        ScriptedHttpClient::Failure failure;
        int attempts;
        QString toast;
        bool serverDown;
    } cases[] = {
        {"GET refused", false, {"connection refused"}, 3, texts::kServerUnreachable, true},
        {"GET closed after sending",
         false,
         {"server closed the connection", true},
         3,
         texts::kServerUnreachable,
         true},
        {"GET dns", false, {"dns lookup failed, could not resolve host"}, 3, texts::kNetworkFailure, false},
        {"GET tls", false, {"tls handshake failed"}, 3, texts::kSecureConnectionFailed, false},
        {"GET other", false, {"something odd"}, 1, "something odd", false},
        {"POST refused (never reached the server)",
         true,
         {"connection refused"},
         3,
         texts::kServerUnreachable,
         true},
        {"POST time-out", true, {"socket timeout", false, true}, 1, texts::kRequestTimeout, false},
        {"POST closed after sending",
         true,
         {"server closed the connection", true},
         1,
         texts::kServerUnreachable,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext local;
        auto client = std::make_unique<ScriptedHttpClient>();
        client->script = {c.failure, c.failure, c.failure};
        ScriptedHttpClient& s = local->provide<HttpClient>(std::move(client));
        ApiService& a = test::provideApiServices(local.context(), backend);
        EXPECT_THROW(test::runTask(c.post ? a.post("/c") : a.get("/c")), HttpError);
        EXPECT_EQ(s.sends, c.attempts);
        EXPECT_EQ(local.toasts().errors(), QStringList{c.toast});
        EXPECT_EQ(a.isServerDown(), c.serverDown);
    }
}

TEST_F(ApiServiceTest, ErrorTextTable) {
    const std::pair<const char*, QString> cases[] = {
        {"远程计算机拒绝网络连接。", texts::kServerUnreachable},
        {"Connection Reset by peer", texts::kServerUnreachable},
        {"Broken pipe", texts::kServerUnreachable},
        {"HTTP request failed", texts::kServerUnreachable},
        {"connection timeout", texts::kServerUnreachable},
        {"Failed host lookup: could not resolve", texts::kNetworkFailure},
        {"DNS error", texts::kNetworkFailure},
        {"Operation TIMEOUT", texts::kRequestTimeout},
        {"SSL error", texts::kSecureConnectionFailed},
        {"CERTIFICATE_VERIFY_FAILED", texts::kSecureConnectionFailed},
        {"余额不足", "余额不足"},
    };
    for (const auto& [text, toast] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ApiService::formatErrorMessage(QString::fromUtf8(text)), toast);
    }
    EXPECT_TRUE(ApiService::isServerConnectionError("No route to host"));
    EXPECT_FALSE(ApiService::isServerConnectionError("socket timeout"));
    EXPECT_TRUE(ApiService::isRetryableError("socket timeout"));
    EXPECT_TRUE(ApiService::isRetryableError("Resolve failed"));
    EXPECT_FALSE(ApiService::isRetryableError("余额不足"));
}

TEST_F(ApiServiceTest, UnauthorizedEndsSessionBeforeLogin) {
    api();
    test::runTask(signIn("tok-401"));
    auto& nav = ctx->provide<Navigator>(std::make_unique<RecordingNavigator>(ctx->get<UserService>()));
    backend.enqueue("/me", FakeAnswer::envelope(401, "登录已过期"));
    try {
        test::runTask(api().get("/me"));
        FAIL() << "no failure";
    } catch (const ApiException& e) {
        EXPECT_FALSE(e.noShowError);
        EXPECT_EQ(e.message, "登录已过期");
    }
    EXPECT_EQ(nav.location, "/login");
    EXPECT_FALSE(nav.signedInAtNavigation);
    EXPECT_FALSE(ctx.preferences().contains("user_info"));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"登录已过期"});
    EXPECT_EQ(backend.count("/me"), 1);
}

TEST_F(ApiServiceTest, AnAnswerOfAnEndedSessionNeverReachesItsCaller) {
    api();
    auto& nav = ctx->provide<Navigator>(std::make_unique<RecordingNavigator>(ctx->get<UserService>()));
    auto& prompt = ctx->provide<RoomLeavePrompt>(std::make_unique<HeldPrompt>());
    struct Case {
        const char* name;
        FakeAnswer answer;
        bool nextUser; // another user signs in (else the session only ends)
    } cases[] = {
        {"an answer, signed out", FakeAnswer::ok(Json{{"secret", "A's"}}), false},
        {"an answer, another user", FakeAnswer::ok(Json{{"secret", "A's"}}), true},
        {"401, another user", FakeAnswer::envelope(401, "登录已过期"), true},
        {"a refusal, another user", FakeAnswer::envelope(500, "服务异常"), true},
        {"the room prompt, another user", FakeAnswer::envelope(501, "您还在房间中"), true},
        {"an unreadable answer, signed out", FakeAnswer::raw(502, "text/html", "<html>"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::runTask(signIn("tok-a"));
        ctx.toasts().clear();
        backend.enqueue("/me", FakeAnswer(c.answer).heldBack());
        QCoro::Task<Json> late = api().get("/me");
        ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
        test::runTask(ctx->get<UserService>().logout());
        if (c.nextUser)
            test::runTask(signIn("tok-b"));
        test::DiagCapture lines;
        backend.releaseHeld();
        EXPECT_THROW(test::runTask(std::move(late)), SessionEnded);
        EXPECT_LE(lines.lines().size(), 1);
        EXPECT_TRUE(ctx.toasts().all().empty());
        EXPECT_EQ(ctx->get<UserService>().getToken(),
                  c.nextUser ? std::optional<QString>("tok-b") : std::nullopt)
            << "no 401 handling";
        EXPECT_EQ(nav.location, "/friend");
        EXPECT_TRUE(static_cast<HeldPrompt&>(prompt).asked.empty());
        EXPECT_EQ(backend.count("/me"), 1) << "never retried";
        backend.clearLog();
        test::runTask(ctx->get<UserService>().logout());
    }
}

TEST_F(ApiServiceTest, ARequestSentSignedOutAnswersWhateverHappensMeanwhile) {
    api();
    // The captcha asked for before a sign-in, and the sign-in's own answer, reach their callers.
    backend.enqueue("/captcha/get", FakeAnswer::ok(Json{{"token", "c-1"}}).heldBack());
    QCoro::Task<Json> captcha = api().get("/captcha/get");
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    test::runTask(signIn("tok-a"));
    backend.releaseHeld();
    EXPECT_EQ(test::runTask(std::move(captcha)), (Json{{"token", "c-1"}}));
    EXPECT_EQ(backend.last().header("Authorization"), "");

    test::runTask(ctx->get<UserService>().logout());
    const Json loginAnswer{{"user", {{"id", "8"}, {"nickname", "乙"}}}, {"token", "tok-b"}};
    backend.enqueue("/user/login", FakeAnswer::ok(loginAnswer).heldBack());
    QCoro::Task<Json> login = api().post("/user/login");
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    test::runTask(signIn("tok-a")); // another sign-in finished first
    test::runTask(ctx->get<UserService>().logout());
    backend.releaseHeld();
    const Json answer = test::runTask(std::move(login));
    EXPECT_EQ(answer, loginAnswer);
    test::runTask(ctx->get<UserService>().saveUserInfo(answer));
    EXPECT_EQ(ctx->get<UserService>().getToken(), "tok-b");

    // A 401 to a request sent signed out ends no session, not even one that began meanwhile.
    test::runTask(ctx->get<UserService>().logout());
    backend.enqueue("/sms/send", FakeAnswer::envelope(401, "未登录").heldBack());
    QCoro::Task<Json> sms = api().post("/sms/send");
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    test::runTask(signIn("tok-c"));
    backend.releaseHeld();
    EXPECT_THROW(test::runTask(std::move(sms)), ApiException);
    EXPECT_EQ(ctx->get<UserService>().getToken(), "tok-c");
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
}

TEST_F(ApiServiceTest, CatchesThatReportPassAnEndedSessionBy) {
    api();
    test::runTask(signIn("tok-a"));
    backend.setAnswer("/list", FakeAnswer::ok(Json::array({1})).heldBack());
    // A page's generic catches: one for std::exception, one for anything that reports its text.
    QStringList reported;
    auto page = [&]() -> QCoro::Task<> {
        try {
            QCoro::Task<Json> asking = api().get("/list");
            co_await std::move(asking);
            reported << "answer";
        } catch (const std::exception& e) {
            reported << QString::fromUtf8(e.what());
        }
    };
    auto dialog = [&]() -> QCoro::Task<> {
        try {
            QCoro::Task<Json> asking = api().get("/list");
            co_await std::move(asking);
            reported << "answer";
        } catch (...) {
            reported << exceptionText(std::current_exception());
        }
    };
    fireAndForget(page(), QStringLiteral("page"));
    fireAndForget(dialog(), QStringLiteral("dialog"));
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 2; }));
    test::runTask(ctx->get<UserService>().logout());
    test::DiagCapture lines;
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return lines.lines().size() >= 2; }));
    QTest::qWait(20);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
    EXPECT_EQ(lines.lines().size(), 2) << "one line for each call, none for the tasks";
    for (const QString& line : lines.lines())
        EXPECT_TRUE(line.startsWith(texts::kAnswerOfEndedSession)) << line.toStdString();
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(ApiServiceTest, AnswersAreReadWithASizeBoundAndMessagesShownInPart) {
    HttpClientSettings settings;
    settings.maxAnswerBytes = 64 * 1024;
    ctx->provide<HttpClient>(std::make_unique<HttpClient>(settings));
    backend.setAnswer("/big", FakeAnswer::envelope(500, QString(100000, QLatin1Char('x'))));
    try {
        test::runTask(api().get("/big"));
        FAIL() << "no failure";
    } catch (const MalformedAnswer& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), texts::kMalformedAnswer + " (HTTP 200)");
    }
    EXPECT_EQ(backend.count("/big"), 1);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{texts::kMalformedAnswer + " (HTTP 200)"});

    // A long message within the bound reaches the toast only in part.
    ctx.toasts().clear();
    backend.setAnswer("/long", FakeAnswer::envelope(500, QString(20000, QChar(u'错'))));
    EXPECT_THROW(test::runTask(api().get("/long")), ApiException);
    ASSERT_EQ(ctx.toasts().errors().size(), 1);
    const QString shown = ctx.toasts().errors().first();
    EXPECT_EQ(shown.size(), kShownMessageChars);
    EXPECT_TRUE(shown.startsWith(QString(10, QChar(u'错'))));
    test::DiagCapture lines;
    diag(QString(5000, QLatin1Char('d')));
    EXPECT_EQ(lines.lines().first().size(), kShownMessageChars);
}

TEST_F(ApiServiceTest, QuietCallsLeaveTheToastToTheCaller) {
    backend.setAnswer("/report", FakeAnswer::envelope(500, "服务异常"));
    EXPECT_THROW(test::runTask(api().post("/report", nullptr, ApiService::Feedback::Quiet)), ApiException);
    EXPECT_TRUE(ctx.toasts().all().empty());
    EXPECT_THROW(test::runTask(api().post("/report")), ApiException);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"服务异常"});
}

TEST_F(ApiServiceTest, ConcurrentRoomAnswersShowOneDialog) {
    auto& prompt = ctx->provide<RoomLeavePrompt>(std::make_unique<HeldPrompt>());
    auto& online = ctx->provide<OnlinePlayControl>(std::make_unique<test::RecordingOnlinePlay>());
    backend.setAnswer("/room", FakeAnswer::envelope(501, "您还在房间中"));
    auto first = api().get("/room");
    auto second = api().get("/room");
    auto third = api().post("/room");
    for (auto* t : {&first, &second, &third}) {
        try {
            test::runTask(std::move(*t));
            FAIL() << "no failure";
        } catch (const ApiException& e) {
            EXPECT_TRUE(e.noShowError);
        }
    }
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].first, texts::kRoomExistsTitle);
    EXPECT_EQ(prompt.asked[0].second, "您还在房间中");
    EXPECT_TRUE(ctx.toasts().all().empty());

    emit prompt.answered(true);
    ASSERT_TRUE(test::waitUntil([&] { return online.disposes == 1; }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{texts::kRoomLeft});

    // Once answered, a later 501 may ask again.
    EXPECT_THROW(test::runTask(api().get("/room")), ApiException);
    EXPECT_EQ(prompt.asked.size(), 2u);
    emit prompt.answered(false);
    test::waitUntil([] { return false; }, 20ms);
    EXPECT_EQ(online.disposes, 1);
}

TEST(HttpClient, RebuildLeavesRequestsInFlightAlone) {
    test::TestContext ctx;
    test::FakeBackend backend;
    backend.setAnswer("/slow", FakeAnswer::ok("late").heldBack());
    HttpClient client;
    auto slow = client.send("GET", QNetworkRequest(QUrl(backend.apiUrl() + "/slow")));
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    client.rebuild();
    backend.releaseHeld();
    const HttpResponse r = test::runTask(std::move(slow));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.contains("late"));
    EXPECT_EQ(client.inFlight(), 0);
}

TEST(HttpClient, LimitsRequestsPerHost) {
    test::FakeBackend backend;
    backend.setAnswer("/slow", FakeAnswer::ok(1).heldBack());
    HttpClient client;
    std::vector<QCoro::Task<HttpResponse>> tasks;
    for (int i = 0; i < 6; ++i)
        tasks.push_back(client.send("GET", QNetworkRequest(QUrl(backend.apiUrl() + "/slow"))));
    // Three go out and wait; the next three only once those are answered.
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 3; }));
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return backend.count("/slow") == 6 && backend.heldCount() == 3; }));
    backend.releaseHeld();
    for (auto& t : tasks)
        EXPECT_EQ(test::runTask(std::move(t)).status, 200);
    EXPECT_EQ(backend.count("/slow"), 6);
    EXPECT_EQ(backend.maxPending(), 3);
}

TEST(HttpClient, ConnectionPhaseTimesOutWhenNothingCanBeSent) {
    // A peer that accepts TCP but never answers the TLS handshake: the request never goes out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    std::vector<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection,
                     [&] { held.push_back(silent.nextPendingConnection()); });
    HttpClientSettings settings;
    settings.connectTimeout = 100ms;
    HttpClient client(settings);
    try {
        test::runTask(client.send(
            "GET",
            QNetworkRequest(QUrl(QStringLiteral("https://127.0.0.1:%1/api/x").arg(silent.serverPort())))));
        FAIL() << "no failure";
    } catch (const HttpError& e) {
        EXPECT_TRUE(e.timedOut());
        EXPECT_FALSE(e.requestSent());
        EXPECT_TRUE(ApiService::isServerConnectionError(QString::fromUtf8(e.what()))) << e.what();
    }
}

// A server that accepts connections and never answers.
class HungServer {
public:
    HungServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                m_held.push_back(s);
        });
    }
    QString apiUrl() const { return QStringLiteral("http://127.0.0.1:%1/api").arg(m_server.serverPort()); }
    QNetworkRequest request() const { return QNetworkRequest(QUrl(apiUrl() + "/x")); }

private:
    QTcpServer m_server;
    std::vector<QTcpSocket*> m_held;
};

TEST(HttpClient, TheDeadlineCoversTheWaitForAConnection) {
    HungServer hung;
    HttpClientSettings settings;
    settings.requestDeadline = 1s;
    HttpClient client(settings);
    std::vector<QCoro::Task<HttpResponse>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(client.send("GET", hung.request()));
    // The fourth waits for one of the three connections, and only as long as its own deadline.
    QNetworkRequest queued = hung.request();
    setRequestDeadline(queued, deadlineAfter(50ms));
    try {
        test::runTask(client.send("GET", queued));
        FAIL() << "no failure";
    } catch (const HttpError& e) {
        EXPECT_TRUE(e.timedOut());
        EXPECT_FALSE(e.requestSent());
        EXPECT_EQ(ApiService::formatErrorMessage(QString::fromUtf8(e.what())), texts::kRequestTimeout);
    }
    EXPECT_EQ(client.inFlight(), 3);
    for (auto& t : held)
        EXPECT_THROW(test::runTask(std::move(t)), HttpError); // each at its own deadline
    EXPECT_EQ(client.inFlight(), 0);
}

TEST(HttpClient, AHungBackendFailsEveryCallWithTheTimeOutText) {
    HungServer hung;
    test::TestContext ctx;
    HttpClientSettings settings;
    settings.requestDeadline = 300ms;
    ctx->provide<HttpClient>(std::make_unique<HttpClient>(settings));
    ctx->mutableConfig().apiUrl = hung.apiUrl();
    ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    ApiService& api = ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
    // Three hold every connection to the host; the fourth (a sign-in, say) waits behind them.
    std::vector<QCoro::Task<Json>> calls;
    for (int i = 0; i < 3; ++i)
        calls.push_back(api.get("/user/getInfo"));
    calls.push_back(api.post("/user/pwdLogin", Json{{"phone", "13800000000"}}));
    for (auto& call : calls)
        EXPECT_THROW(test::runTask(std::move(call)), HttpError);
    EXPECT_EQ(ctx.toasts().errors(), QStringList(4, texts::kRequestTimeout));
    EXPECT_FALSE(api.isServerDown()); // slow is not down: the next call may go out
}

} // namespace

#include "api_service_test.moc"
