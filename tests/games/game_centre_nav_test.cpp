#include "games/games_fixture.h"
#include "pages/games/category_game_page.h"
#include "pages/games/game_page.h"
#include "pages/games/hot_game_page.h"
#include "widgets/form/app_button.h"
#include "widgets/game/texts.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::game_texts;

namespace {

const Json kClasses = Json::array({Json{{"id", "3"}, {"name", "生存"}}, Json{{"id", "7"}, {"name", "策略"}}});

class GameCentreNavTest : public test::GamesFixture {
protected:
    void SetUp() override {
        answerCatalogue(kClasses, Json::array({test::hotGameJson("1", "我的世界")}), Json::array(),
                        Json::array());
        backend.setAnswer(test::kSearchPath, test::FakeAnswer::ok(Json::array()));
        openRouter();
    }

    GamePage* frame() const { return page<GamePage>("GamePage"); }

    void go(const QString& location, const QVariantMap& extra) {
        router->go(location, extra);
        QCoreApplication::processEvents();
    }

    // Waits for the frame's classes and gives the selected entries' ids.
    QStringList selected() {
        EXPECT_TRUE(
            test::waitUntil([&] { return frame() && frame()->navState() == GamePage::NavState::Loaded; }));
        QStringList ids;
        for (const GamePage::NavEntry& e : frame()->navEntries())
            if (e.selected)
                ids << e.id;
        return ids;
    }
};

TEST_F(GameCentreNavTest, TheEntryOfTheCurrentClassIsSelected) {
    const struct {
        const char* location;
        QVariantMap extra;
        QStringList selected;
    } cases[] = {
        {"/games/hot-game", {{"className", "热门游戏"}}, {"hot-game"}},
        {"/games/7", {{"className", "策略"}}, {"7"}},
        {"/games/search-game", {{"className", "搜索：饥荒"}, {"search", "饥荒"}}, {}},
        {"/games/3", {{"className", "生存"}}, {"3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        go(QString::fromUtf8(c.location), c.extra);
        EXPECT_EQ(selected(), c.selected);
    }
    QStringList labels;
    for (const GamePage::NavEntry& e : frame()->navEntries())
        labels << e.label;
    EXPECT_EQ(labels, (QStringList{"热门游戏", "生存", "策略"}));

    // The rooms list's way back into class 7: its entry and its title.
    go("/games/7", {{"className", "策略"}});
    auto* classPage = page<CategoryGamePage>("CategoryGamePage");
    ASSERT_TRUE(classPage);
    EXPECT_EQ(classPage->className(), "策略");
}

TEST_F(GameCentreNavTest, ClassesLoadOnceInsideTheFrameAndAgainAfterARoomsList) {
    go("/games/hot-game", {{"className", "热门游戏"}});
    selected();
    GamePage* first = frame();
    QTest::mouseClick(first->navItem("7"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(router->currentLocation(), "/games/7");
    EXPECT_EQ(router->currentExtra().toMap().value("className"), "策略");
    QTest::mouseClick(first->navItem("hot-game"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame(), first);
    EXPECT_TRUE(page<HotGamePage>("HotGamePage"));
    EXPECT_EQ(backend.count(test::kClassesPath), 1);
    first->searchField()->setText(QStringLiteral("星露"));

    go("/games/rooms/1", {{"gameTitle", "我的世界"}});
    go("/games/hot-game", {{"className", "热门游戏"}});
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(test::kClassesPath) == 2; }));
    selected();
    EXPECT_TRUE(frame()->searchField()->text().isEmpty());
}

TEST_F(GameCentreNavTest, TheSearchBoxGoesToTheResultPageWithItsTextAsTyped) {
    go("/games/hot-game", {{"className", "热门游戏"}});
    QLineEdit* field = frame()->searchField();
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(router->currentLocation(), "/games/hot-game"); // an empty box does nothing

    field->setText(QStringLiteral("  "));
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(router->currentLocation(), "/games/search-game");
    const QVariantMap extra = router->currentExtra().toMap();
    EXPECT_EQ(extra.value("className"), "搜索：  ");
    EXPECT_EQ(extra.value("search"), "  ");
    EXPECT_EQ(field->text(), "  "); // the box keeps its text
    auto* results = page<CategoryGamePage>("CategoryGamePage");
    ASSERT_TRUE(results);
    EXPECT_EQ(results->search(), QStringLiteral("  "));
}

TEST_F(GameCentreNavTest, AnEmptyClassListShowsOnlyTheHotEntryAndAFailureOffersARetry) {
    backend.enqueue(test::kClassesPath, test::FakeAnswer::ok(Json::array()));
    go("/games/hot-game", {{"className", "热门游戏"}});
    EXPECT_EQ(selected(), QStringList{"hot-game"});
    ASSERT_EQ(frame()->navEntries().size(), 1);
    EXPECT_EQ(frame()->navEntries()[0].label, "热门游戏");

    go("/games/rooms/1", {});
    backend.enqueue(test::kClassesPath, test::FakeAnswer::envelope(500, QStringLiteral("忙")));
    go("/games/3", {{"className", "生存"}});
    ASSERT_TRUE(
        test::waitUntil([&] { return frame() && frame()->navState() == GamePage::NavState::Failed; }));
    EXPECT_TRUE(frame()->navEntries().isEmpty());
    auto* retry = qobject_cast<AppButton*>(frame()->navItem(QString()));
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->text(), t::kNavRetry);
    // The page below is there all the same.
    EXPECT_TRUE(page<CategoryGamePage>("CategoryGamePage"));
    retry->click();
    EXPECT_EQ(selected(), QStringList{"3"});
    EXPECT_EQ(frame()->navEntries().size(), 3);
}

} // namespace
