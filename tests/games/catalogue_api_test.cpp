#include "api/game/game_class_api.h"
#include "games/games_fixture.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

struct LenientCase {
    const char* name;
    Json value; // null: the key is absent
    bool present;
    qint64 expected;
};

const std::vector<LenientCase>& lenientCases() {
    static const std::vector<LenientCase> cases = {
        {"number", 12, true, 12},       {"text", "12", true, 12},   {"fraction", 12.5, true, 0},
        {"letters", "abc", true, 0},    {"null", nullptr, true, 0}, {"missing", nullptr, false, 0},
        {"whole real", 12.0, true, 12}, // the foundation's reader keeps a whole real
    };
    return cases;
}

TEST(GameCatalogueReaders, CountsAndSortAreReadLeniently) {
    for (const LenientCase& c : lenientCases()) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"hot", "nowPlayNum"}) {
            SCOPED_TRACE(key);
            Json game = test::hotGameJson("1", "A");
            game.erase(key);
            if (c.present)
                game[key] = c.value;
            const HotGame read = HotGame::fromJson(game);
            EXPECT_EQ(std::string(key) == "hot" ? read.hot : read.nowPlayNum, c.expected);
        }
        Json notice = Json::object();
        if (c.present)
            notice["sort"] = c.value;
        EXPECT_EQ(GameNotice::fromJson(notice).sort, c.expected);
    }
}

TEST(GameCatalogueReaders, RequiredKeysAndWrongKindsFail) {
    const char* required[] = {"id", "title", "icon", "background", "summary", "introduction", "gameClassId"};
    for (const char* key : required) {
        SCOPED_TRACE(key);
        Json missing = test::hotGameJson("1", "A");
        missing.erase(key);
        EXPECT_THROW(HotGame::fromJson(missing), JsonError);
        Json numeric = test::hotGameJson("1", "A");
        numeric[key] = 5;
        EXPECT_THROW(HotGame::fromJson(numeric), JsonError);
    }
    EXPECT_THROW(GameClass::fromJson(Json{{"id", "1"}}), JsonError);
    EXPECT_THROW(GameClass::fromJson(Json{{"id", 1}, {"name", "x"}}), JsonError);
    for (const char* key : {"gameId", "gameTitle", "icon", "gameClassId"}) {
        Json recent = test::recentGameJson("1", "A");
        recent.erase(key);
        EXPECT_THROW(RecentGame::fromJson(recent), JsonError) << key;
    }
    EXPECT_THROW(HotGame::fromJson(Json::array()), JsonError);
}

TEST(GameCatalogueReaders, NoticesTakeDefaultsAndRefuseWrongKinds) {
    const GameNotice bare = GameNotice::fromJson(Json{{"createTime", nullptr}});
    EXPECT_EQ(bare.id, "");
    EXPECT_EQ(bare.title, "");
    EXPECT_EQ(bare.content, "");
    EXPECT_EQ(bare.type, "");
    EXPECT_FALSE(bare.createTime.has_value());
    EXPECT_FALSE(bare.deletedAt.has_value());
    const GameNotice full = GameNotice::fromJson(
        Json{{"id", "9"}, {"createTime", "2026-01-02T03:04:05"}, {"title", "t"}, {"type", "link"}});
    EXPECT_EQ(full.createTime, QStringLiteral("2026-01-02T03:04:05"));
    EXPECT_EQ(GameNotice::fromJson(full.toJson()), full);
    for (const char* key : {"id", "title", "content", "type", "createTime", "createUser"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(GameNotice::fromJson(Json{{key, 5}}), JsonError);
    }
}

TEST(GameCatalogueReaders, RecordsWriteBackTheirKeysAndViewModelsCopyFields) {
    const HotGame game = HotGame::fromJson(test::hotGameJson("8", "饥荒", "2"));
    EXPECT_EQ(HotGame::fromJson(game.toJson()), game);
    EXPECT_TRUE(game.toJson()["nowPlayNum"].is_number_integer()); // "3" goes back as a number
    EXPECT_EQ(game.toGameInfo(), (GameInfo{"8", "饥荒", "icon-8", "introduction of 饥荒", 3, 12}));
    EXPECT_EQ(game.toCarouselItem(), (CarouselGameItem{"8", "饥荒", "summary of 饥荒", "wide-8", "2"}));

    const RecentGame recent = RecentGame::fromJson(test::recentGameJson("4", "星露谷物语"));
    EXPECT_EQ(RecentGame::fromJson(recent.toJson()), recent);
    EXPECT_EQ(recent.toGameInfo(), (GameInfo{"4", "星露谷物语", "icon", "", 0, 0}));
}

TEST(GameCatalogueReaders, SearchSendsAtMostOneParameter) {
    using Opt = std::optional<QString>;
    const struct {
        Opt classId;
        Opt search;
        Json expected;
    } cases[] = {
        {Opt("5"), Opt(""), Json{{"gameClassId", "5"}}},
        {Opt("5"), Opt("abc"), Json{{"search", "abc"}}},
        {std::nullopt, Opt("abc"), Json{{"search", "abc"}}},
        {Opt(""), Opt(""), nullptr},
        {std::nullopt, std::nullopt, nullptr},
        {Opt("5"), std::nullopt, Json{{"gameClassId", "5"}}},
        {Opt(""), Opt(" "), Json{{"search", " "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.dump());
        EXPECT_EQ(GameClassApi::searchQuery(c.classId, c.search), c.expected);
    }
}

class GameClassApiTest : public test::GamesFixture {};

TEST_F(GameClassApiTest, ListsArriveInOrderAndOneBadElementFailsTheWholeList) {
    GameClassApi games(*api);
    backend.enqueue(test::kHotPath, test::FakeAnswer::ok(Json::array(
                                        {test::hotGameJson("2", "B"), test::hotGameJson("1", "A")})));
    const QList<HotGame> hot = test::runTask(games.getHotGames());
    ASSERT_EQ(hot.size(), 2);
    EXPECT_EQ(hot[0].id, "2");
    EXPECT_EQ(hot[1].id, "1");

    Json broken = test::hotGameJson("3", "C");
    broken.erase("summary");
    backend.enqueue(test::kHotPath, test::FakeAnswer::ok(Json::array({test::hotGameJson("1", "A"), broken})));
    EXPECT_THROW(test::runTask(games.getHotGames()), JsonError);
    backend.enqueue(test::kHotPath, test::FakeAnswer::ok(Json{{"list", Json::array()}}));
    EXPECT_THROW(test::runTask(games.getHotGames()), JsonError);
    backend.enqueue(test::kClassesPath, test::FakeAnswer::ok(Json::array()));
    EXPECT_TRUE(test::runTask(games.getGameClasses()).isEmpty());

    backend.enqueue(test::kRecentPath, test::FakeAnswer::envelope(500, QStringLiteral("服务器开小差了")));
    EXPECT_THROW(test::runTask(games.getRecentlyPlayedGames()), std::exception);
    EXPECT_EQ(ctx.toasts().errors().size(), 1);
}

TEST_F(GameClassApiTest, SearchTextArrivesWholeAsTheOneValue) {
    GameClassApi games(*api);
    backend.setAnswer(test::kSearchPath, test::FakeAnswer::ok(Json::array()));
    const QString text = QStringLiteral("a&b=c#d ?e+f");
    test::runTask(games.searchGameList(QStringLiteral("5"), text));
    const test::FakeRequest& searched = backend.last();
    EXPECT_EQ(searched.apiPath, test::kSearchPath);
    EXPECT_EQ(searched.query.queryItems(QUrl::FullyDecoded).size(), 1);
    EXPECT_EQ(searched.queryValue("search"), text);

    test::runTask(games.searchGameList(QStringLiteral("5"), QString()));
    EXPECT_EQ(backend.last().queryValue("gameClassId"), "5");
    EXPECT_FALSE(backend.last().query.hasQueryItem("search"));
    test::runTask(games.searchGameList());
    EXPECT_TRUE(backend.last().rawQuery.isEmpty());
}

} // namespace
