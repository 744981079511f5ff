// The deployment-package records and their clients: strict and lenient readers, request shapes,
// answer bodies and ids that name no resource.
#include "api/cloud_server/cloud_server_cycle_api.h"
#include "api/cloud_server/cloud_server_integration_api.h"
#include "api/cloud_server/cloud_server_integration_like_api.h"
#include "api/cloud_server/eggs_api.h"
#include "api/cloud_server/nests_api.h"
#include "api/cloud_server/nodes_api.h"
#include "api/cloud_server/packages_api.h"
#include "api/cloud_server/servers_api.h"
#include "models/cloud_server/integration_package.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace orvo;
using namespace orvo::test;

namespace {

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

Json integrationJson() {
    return Json{{"id", "i1"},
                {"integrationName", "空岛"},
                {"introduction", "第一行\n第二行"},
                {"gameVersion", "1.20.1"},
                {"core", "server.jar"},
                {"isTest", "none"},
                {"like", 3},
                {"step", 1},
                {"createTime", "2026-01-01T10:00:00"},
                {"nicknameCode", nullptr},
                {"headPortrait", "/a.png"}};
}

Json eggJson(Json id = 5) {
    return Json{{"id", id},
                {"author", "Orvo"},
                {"name", "Paper"},
                {"description", "<p>x</p>"},
                {"background", "/b.jpg"}};
}

class OrderingRecordsTest : public ::testing::Test {
protected:
    OrderingRecordsTest() : api(provideApiServices(ctx.context(), backend)) {}

    TestContext ctx;
    FakeBackend backend;
    ApiService& api;
};

} // namespace

TEST(OrderingRecords, IntegrationIsStrictWhereTheListNeedsIt) {
    const Integration read = Integration::fromJson(integrationJson());
    EXPECT_FALSE(read.nicknameCode.has_value());
    EXPECT_EQ(read.like, 3);
    EXPECT_EQ(Integration::fromJson(read.toJson()).toJson(), read.toJson());

    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    };
    const Case refused[] = {
        {"like as text", [](Json& j) { j["like"] = "3"; }},
        {"no core", [](Json& j) { j.erase("core"); }},
        {"step null", [](Json& j) { j["step"] = nullptr; }},
        {"name a number", [](Json& j) { j["integrationName"] = 7; }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        Json j = integrationJson();
        c.change(j);
        EXPECT_THROW(Integration::fromJson(j), JsonError);
    }
}

TEST(OrderingRecords, PackageDetailsReadLeniently) {
    const IntegrationPackage empty = IntegrationPackage::fromJson(Json::object());
    EXPECT_EQ(empty.packageType, "");
    EXPECT_FALSE(empty.cloudServerIntegration);
    EXPECT_FALSE(empty.eggId);
    EXPECT_FALSE(empty.integrationId);
    EXPECT_EQ(empty.nestId, 0);
    EXPECT_FALSE(empty.myLikeRecord.isLike);
    EXPECT_FALSE(empty.myLikeRecord.isStep);
    EXPECT_EQ(empty.toJson(),
              (Json{{"packageType", ""},
                    {"image", ""},
                    {"nestId", 0},
                    {"myLikeRecord", {{"like", 0}, {"isLike", false}, {"step", 0}, {"isStep", false}}}}));

    const IntegrationPackage full = IntegrationPackage::fromJson(
        Json{{"packageType", "integration"},
             {"cloudServerIntegration", {{"integrationName", "空岛"}, {"like", nullptr}, {"clientUrl", 5}}},
             {"integrationId", "i1"},
             {"myLikeRecord", {{"isLike", true}, {"step", nullptr}}}});
    ASSERT_TRUE(full.cloudServerIntegration);
    EXPECT_EQ(full.cloudServerIntegration->integrationName, "空岛");
    EXPECT_EQ(full.cloudServerIntegration->like, 0);
    EXPECT_EQ(full.cloudServerIntegration->core, "");
    EXPECT_EQ(full.integrationId, QStringLiteral("i1"));
    EXPECT_TRUE(full.myLikeRecord.isLike);
    EXPECT_EQ(IntegrationPackage::fromJson(full.toJson()).toJson(), full.toJson());
}

TEST(OrderingRecords, EggNeedsEveryKey) {
    EXPECT_EQ(Egg::fromJson(eggJson()).idText(), "5");
    EXPECT_EQ(Egg::fromJson(eggJson()).toJson(), eggJson());
    EXPECT_THROW(Egg::fromJson(eggJson("5")), JsonError);
    Json noPicture = eggJson();
    noPicture.erase("background");
    EXPECT_THROW(Egg::fromJson(noPicture), JsonError);
}

TEST(OrderingRecords, UploadFormValidatesTrimmedFields) {
    UploadIntegrationFormData form;
    EXPECT_EQ(form.validate().keys(), (QStringList{"clientUrl", "core", "dockerImage", "gameVersion",
                                                   "integrationName", "introduction", "nestId"}));
    form.nestId = 0;
    form.integrationName = QStringLiteral("  ");
    EXPECT_EQ(form.validate().value("nestId"), "请选择游戏");
    EXPECT_EQ(form.validate().value("integrationName"), "请输入整合包名称");
    form = UploadIntegrationFormData{1,        " 空岛 ",    "1.20", "server.jar",
                                     "java17", "https://c", "介绍", " /z.zip "};
    EXPECT_TRUE(form.validate().isEmpty());
    EXPECT_EQ(
        dumpJsonText(form.toJson()),
        R"({"nestId":1,"integrationName":"空岛","gameVersion":"1.20","core":"server.jar","dockerImage":"java17",)"
        R"("clientUrl":"https://c","introduction":"介绍","serverUrl":"/z.zip"})");
}

TEST_F(OrderingRecordsTest, RequestShapes) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<>(ApiService&)> call;
        const char* method;
        const char* rawPath;
        const char* payload; // POST body, or the decoded query of a GET
    };
    const Case cases[] = {
        {"eggs, the id one segment", [](ApiService& a) { return ignore(EggsApi(a).getEggs("a/b ?")); }, "GET",
         "/eggs/getEggs/a%2Fb%20%3F", ""},
        {"docker images", [](ApiService& a) { return ignore(EggsApi(a).getPackageDockerImages(12)); }, "GET",
         "/eggs/getPackageDockerImages/12", ""},
        {"integrations without game or keyword",
         [](ApiService& a) { return ignore(CloudServerIntegrationApi(a).getIntegration(1, 10, "")); }, "GET",
         "/cloudServerIntegration/getIntegration", "currentPage=1&pageSize=10&isManage=false"},
        {"integrations with a keyword intact",
         [](ApiService& a) {
             return ignore(CloudServerIntegrationApi(a).getIntegration(2, 10, "3", false, "C++ a&b"));
         },
         "GET", "/cloudServerIntegration/getIntegration",
         "currentPage=2&pageSize=10&isManage=false&nestId=3&keyword=C++ a&b"},
        {"own integrations",
         [](ApiService& a) { return ignore(CloudServerIntegrationApi(a).getIntegration(1, 10, "", true)); },
         "GET", "/cloudServerIntegration/getIntegration", "currentPage=1&pageSize=10&isManage=true"},
        {"delete", [](ApiService& a) { return CloudServerIntegrationApi(a).deletePackage("i 1"); }, "POST",
         "/cloudServerIntegration/deletePackage/i%201", "{}"},
        {"package of a server",
         [](ApiService& a) { return ignore(ServersApi(a).getIntegrationPackage("s/1")); }, "GET",
         "/servers/getIntegrationPackage/s%2F1", ""},
        {"like", [](ApiService& a) { return CloudServerIntegrationLikeApi(a).doLike("s?1"); }, "POST",
         "/cloudServerIntegrationLike/doLike/s%3F1", "{}"},
        {"dislike", [](ApiService& a) { return CloudServerIntegrationLikeApi(a).doStep("s1"); }, "POST",
         "/cloudServerIntegrationLike/doStep/s1", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.clearScripts();
        backend.setHandler(QUrl::fromPercentEncoding(QByteArray(c.rawPath)),
                           [](const FakeRequest&) { return FakeAnswer::ok(Json::object()); });
        try {
            runTask(c.call(api));
        } catch (const std::exception&) {
            // Only the request matters here.
        }
        ASSERT_EQ(backend.requests().size(), 1u);
        const FakeRequest& r = backend.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.rawPath, QStringLiteral("/api") + QString::fromUtf8(c.rawPath));
        if (r.method == "POST")
            EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.payload));
        else
            EXPECT_EQ(r.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.payload));
    }
}

TEST_F(OrderingRecordsTest, IdsThatNameNoResourceSendNothing) {
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(runTask(EggsApi(api).getEggs(bad)), std::invalid_argument);
        EXPECT_THROW(runTask(ServersApi(api).getIntegrationPackage(bad)), std::invalid_argument);
        EXPECT_THROW(runTask(CloudServerIntegrationLikeApi(api).doLike(bad)), std::invalid_argument);
        EXPECT_THROW(runTask(CloudServerIntegrationLikeApi(api).doStep(bad)), std::invalid_argument);
        EXPECT_THROW(runTask(CloudServerIntegrationApi(api).deletePackage(bad)), std::invalid_argument);
    }
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(OrderingRecordsTest, IntegrationPageBodies) {
    const QString path = QStringLiteral("/cloudServerIntegration/getIntegration");
    CloudServerIntegrationApi integrations(api);
    struct Case {
        const char* what;
        FakeAnswer answer;
        bool fails;
        qsizetype items;
    };
    const Json page{{"list", Json::array({integrationJson()})}, {"isNested", false}, {"totalPages", 1}};
    const Case cases[] = {
        {"no body", FakeAnswer::okWithoutBody(), false, 0},
        {"null", FakeAnswer::ok(nullptr), false, 0},
        {"false", FakeAnswer::ok(false), false, 0},
        {"true", FakeAnswer::ok(true), false, 0},
        {"a page", FakeAnswer::ok(page), false, 1},
        {"a list", FakeAnswer::ok(Json::array({integrationJson()})), true, 0},
        {"a number", FakeAnswer::ok(3), true, 0},
        {"a text", FakeAnswer::ok("page"), true, 0},
        {"a page with one bad package",
         FakeAnswer::ok(Json{{"list", Json::array({integrationJson(), Json{{"id", "i2"}}})}}), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.setAnswer(path, c.answer);
        if (c.fails) {
            EXPECT_THROW(runTask(integrations.getIntegration(1, 10, "1")), JsonError);
            continue;
        }
        const PaginationResult<Integration> result = runTask(integrations.getIntegration(1, 10, "1"));
        EXPECT_EQ(result.list.size(), c.items);
        EXPECT_EQ(result.totalPages, c.items);
    }
}

TEST_F(OrderingRecordsTest, EggAndImageBodies) {
    EggsApi eggs(api);
    backend.setAnswer("/eggs/getEggs/1", FakeAnswer::ok(Json::array({eggJson(5), eggJson(6)})));
    EXPECT_EQ(runTask(eggs.getEggs("1")).size(), 2);
    backend.setAnswer("/eggs/getEggs/1", FakeAnswer::ok(Json::array({eggJson(5), eggJson("6")})));
    EXPECT_THROW(runTask(eggs.getEggs("1")), JsonError);
    for (const FakeAnswer& none :
         {FakeAnswer::okWithoutBody(), FakeAnswer::ok(false), FakeAnswer::ok(Json::object())}) {
        backend.setAnswer("/eggs/getEggs/1", none);
        EXPECT_TRUE(runTask(eggs.getEggs("1")).isEmpty());
    }

    backend.setAnswer(
        "/eggs/getPackageDockerImages/3",
        FakeAnswer::raw(
            200, "application/json",
            R"({"status":200,"message":"ok","body":{"Java 21":"j21","Java 8":"j8","Java 17":"j17"}})"));
    const QList<QVariantMap> images = runTask(eggs.getPackageDockerImages(3));
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0].value("label"), "Java 21");
    EXPECT_EQ(images[1].value("label"), "Java 8");
    EXPECT_EQ(images[2].value("value"), "j17");
    for (const FakeAnswer& none :
         {FakeAnswer::ok(Json::object()), FakeAnswer::ok(Json::array({"a"})), FakeAnswer::okWithoutBody()}) {
        backend.setAnswer("/eggs/getPackageDockerImages/3", none);
        EXPECT_TRUE(runTask(eggs.getPackageDockerImages(3)).isEmpty());
    }

    backend.setAnswer("/servers/getIntegrationPackage/s1", FakeAnswer::okWithoutBody());
    EXPECT_THROW(runTask(ServersApi(api).getIntegrationPackage("s1")), JsonError);
}

namespace {

// A transport whose every request fails after reaching the connection (or timing out).
class FailingAfterSending final : public HttpClient {
public:
    bool timedOut = false;
    int sends = 0;

    QCoro::Task<HttpResponse> send(QByteArray, QNetworkRequest, QByteArray) override {
        ++sends;
        if (sends > 0)
            throw HttpError(QStringLiteral("connection lost"), QNetworkReply::RemoteHostClosedError, true,
                            timedOut);
        co_return HttpResponse{};
    }
};

} // namespace

// A reinstall wipes the server's data: a request that may have reached the backend is never sent
// again, whether it was cut off or timed out.
TEST(OrderingReinstallRequest, IsNeverSentTwice) {
    for (const bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut);
        TestContext ctx;
        FakeBackend backend;
        auto& transport = ctx->provide<HttpClient>(std::make_unique<FailingAfterSending>());
        static_cast<FailingAfterSending&>(transport).timedOut = timedOut;
        ApiService& api = provideApiServices(ctx.context(), backend);
        EXPECT_ANY_THROW(runTask(
            ServersApi(api).integrationPackageReinstall("s1", "egg", QStringLiteral("5"), std::nullopt)));
        EXPECT_EQ(static_cast<FailingAfterSending&>(transport).sends, 1);
    }
}

TEST(OrderingCatalogue, PackageDefaultsAndNulls) {
    const Json minimal{{"id", "p1"},     {"title", "入门"}, {"cpuModel", "Xeon"}, {"cpu", 150},
                       {"memory", 1536}, {"disk", 20480},   {"port", 1},          {"proposal", "小队"},
                       {"nodeId", 1},    {"nestId", 2}};
    const ServerPackage read = ServerPackage::fromJson(minimal);
    EXPECT_EQ(read.io, 0);
    EXPECT_EQ(read.sort, 0);
    EXPECT_EQ(read.state, 0);
    EXPECT_FALSE(read.db);
    EXPECT_FALSE(read.backups);
    const Json written = read.toJson();
    EXPECT_EQ(written.size(), 17u);
    EXPECT_TRUE(written.at("db").is_null());
    EXPECT_TRUE(written.at("backups").is_null());
    EXPECT_EQ(ServerPackage::fromJson(written).toJson(), written);
    Json mistyped = minimal;
    mistyped["io"] = "500";
    EXPECT_THROW(ServerPackage::fromJson(mistyped), JsonError);
}

TEST(OrderingCatalogue, CyclesAndGamesNeedTheirKeys) {
    const Json cycle{{"id", "c1"},      {"name", "月付"}, {"unit", "月"},
                     {"discount", "1"}, {"day", 30},      {"state", 1}};
    EXPECT_EQ(ServerCycle::fromJson(cycle).unit, "月");
    Json noDay = cycle;
    noDay.erase("day");
    EXPECT_THROW(ServerCycle::fromJson(noDay), JsonError);
    Json dayText = cycle;
    dayText["day"] = "30";
    EXPECT_THROW(ServerCycle::fromJson(dayText), JsonError);
    Json badTime = cycle;
    badTime["createTime"] = 5;
    EXPECT_THROW(ServerCycle::fromJson(badTime), JsonError);

    const Json game{{"id", 1}, {"name", "mc"}, {"description", "我的世界"}, {"image", "/c.jpg"}};
    EXPECT_EQ(Game::fromJson(game).toJson(), game);
    Json noImage = game;
    noImage.erase("image");
    EXPECT_THROW(Game::fromJson(noImage), JsonError);
    EXPECT_THROW(ProcessorNode::fromJson(Json{{"id", "1"}, {"name", "华北"}}), JsonError);
}

TEST_F(OrderingRecordsTest, CatalogueRequests) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<>(ApiService&)> call;
        const char* path;
        const char* query;
    };
    const Case cases[] = {
        {"games", [](ApiService& a) { return ignore(NestsApi(a).getGames()); }, "/nests/getGames", ""},
        {"games for packages", [](ApiService& a) { return ignore(NestsApi(a).getGames(0)); },
         "/nests/getGames", "isIntegration=0"},
        {"nodes, the flag as a word", [](ApiService& a) { return ignore(NodesApi(a).getNodes(false)); },
         "/nodes/getNodes", "isUpgrade=false"},
        {"upgrade nodes", [](ApiService& a) { return ignore(NodesApi(a).getNodes(true)); }, "/nodes/getNodes",
         "isUpgrade=true"},
        {"packages, node first", [](ApiService& a) { return ignore(PackagesApi(a).getPackages("2", 7)); },
         "/cloudServerPackage/getPackages", "nodeId=7&nestId=2"},
        {"cycles", [](ApiService& a) { return ignore(CloudServerCycleApi(a).getCycleList()); },
         "/cloudServerCycle/getCycleList", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.setAnswer(c.path, FakeAnswer::ok(false));
        runTask(c.call(api));
        ASSERT_EQ(backend.requests().size(), 1u);
        EXPECT_EQ(backend.last().rawQuery, QString::fromUtf8(c.query));
    }
    backend.setAnswer(
        "/cloudServerCycle/getCycleList",
        FakeAnswer::ok(Json::array({Json{{"id", "c"}, {"name", "n"}, {"unit", "月"}, {"discount", "1"}}})));
    EXPECT_THROW(runTask(CloudServerCycleApi(api).getCycleList()), JsonError);
    backend.setAnswer("/nodes/getNodes", FakeAnswer::ok(Json::object()));
    EXPECT_TRUE(runTask(NodesApi(api).getNodes(false)).isEmpty());
}
