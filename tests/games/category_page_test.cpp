#include "games/games_fixture.h"
#include "pages/games/category_game_page.h"
#include "widgets/form/app_button.h"
#include "widgets/game/game_card.h"
#include "widgets/game/game_grid.h"
#include "widgets/game/texts.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
namespace t = orvo::game_texts;

namespace {

class CategoryPageTest : public test::GamesFixture {
protected:
    void SetUp() override {
        answerCatalogue(Json::array(), Json::array(), Json::array(), Json::array());
        backend.setHandler(test::kSearchPath, [](const test::FakeRequest& r) {
            const QString key =
                r.query.hasQueryItem("search") ? r.queryValue("search") : r.queryValue("gameClassId");
            return test::FakeAnswer::ok(Json::array({test::hotGameJson("g-" + key, "游戏" + key)}));
        });
        openRouter();
    }

    CategoryGamePage* shown() const { return page<CategoryGamePage>("CategoryGamePage"); }

    // Navigates and waits until the page shown has its answer.
    CategoryGamePage* go(const QString& location, const QVariantMap& extra) {
        router->go(location, extra);
        CategoryGamePage* p = nullptr;
        EXPECT_TRUE(test::waitUntil([&] {
            p = shown();
            return p && p->view() != CategoryGamePage::View::Loading;
        }));
        return p;
    }

    QStringList asked() const {
        QStringList out;
        for (const test::FakeRequest& r : backend.requestsTo(test::kSearchPath))
            out << r.rawQuery;
        return out;
    }
};

QVariantMap search(const QString& text) {
    return {{"className", t::kSearchPrefix + text}, {"search", text}};
}

TEST_F(CategoryPageTest, LoadsOncePerClassOrSearchAndAgainForAnotherOne) {
    CategoryGamePage* first = go("/games/search-game", search("a"));
    EXPECT_EQ(first->games()[0].id, "g-a");
    go("/games/search-game", search("a"));
    EXPECT_EQ(shown(), first);
    go("/games/search-game", search("b"));
    go("/games/3", {{"className", "生存"}});
    go("/games/7", {{"className", "策略"}});
    CategoryGamePage* back = go("/games/3", {{"className", "生存"}});
    EXPECT_EQ(back->games()[0].id, "g-3");
    EXPECT_EQ(asked(),
              (QStringList{"search=a", "search=b", "gameClassId=3", "gameClassId=7", "gameClassId=3"}));
    // A new class name alone builds a new page too.
    go("/games/3", {{"className", "生存类"}});
    EXPECT_EQ(asked().size(), 6);
}

TEST_F(CategoryPageTest, EmptyAnswersSayWhetherASearchOrAClassFoundNothing) {
    backend.setAnswer(test::kSearchPath, test::FakeAnswer::ok(Json::array()));
    CategoryGamePage* found = go("/games/search-game", search("zzz"));
    EXPECT_EQ(found->view(), CategoryGamePage::View::Empty);
    EXPECT_EQ(found->emptyText(), t::kNothingFound);
    EXPECT_EQ(found->findChild<QLabel*>("categoryTitle")->text(), "搜索：zzz");
    CategoryGamePage* empty = go("/games/16", {{"className", "竞速"}});
    EXPECT_EQ(empty->view(), CategoryGamePage::View::Empty);
    EXPECT_EQ(empty->emptyText(), t::kEmptyClass);
}

TEST_F(CategoryPageTest, AFailureKeepsTheTitleAndRetriesOnlyOnRequest) {
    backend.enqueue(test::kSearchPath, test::FakeAnswer::envelope(500, QStringLiteral("忙")));
    CategoryGamePage* p = go("/games/3", {{"className", "生存"}});
    EXPECT_EQ(p->view(), CategoryGamePage::View::Failed);
    EXPECT_EQ(p->findChild<QLabel*>("categoryTitle")->text(), "生存");
    EXPECT_EQ(asked().size(), 1);
    p->retryButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return p->view() == CategoryGamePage::View::Games; }));
    EXPECT_EQ(asked().size(), 2);
}

TEST_F(CategoryPageTest, AnAnswerForAnEarlierLoadOrAPageGoneIsDropped) {
    // The page of class 5 is left before its answer comes; the answer finds no page.
    backend.enqueue(test::kSearchPath,
                    test::FakeAnswer::ok(Json::array({test::hotGameJson("late", "迟到")})).after(50ms));
    router->go("/games/5", QVariantMap{{"className", "五"}});
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(test::kSearchPath) == 1; }));
    backend.enqueue(test::kSearchPath,
                    test::FakeAnswer::ok(Json::array({test::hotGameJson("six", "六")})).after(300ms));
    CategoryGamePage* six = go("/games/6", {{"className", "六"}});
    EXPECT_EQ(six->games()[0].id, "six");

    // Within one page a newer load takes over from an older one still on its way.
    backend.enqueue(test::kSearchPath,
                    test::FakeAnswer::ok(Json::array({test::hotGameJson("old", "旧")})).after(50ms));
    backend.enqueue(test::kSearchPath,
                    test::FakeAnswer::ok(Json::array({test::hotGameJson("new", "新")})).after(300ms));
    QSignalSpy finished(six, &CategoryGamePage::loadFinished);
    QStringList shownIds;
    QObject::connect(six, &CategoryGamePage::loadFinished, [&] { shownIds << six->games()[0].id; });
    six->loadGames();
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(test::kSearchPath) == 3; }));
    six->loadGames();
    ASSERT_TRUE(test::waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(shownIds, QStringList{"new"});
    EXPECT_EQ(six->grid()->cards().size(), 1);
}

TEST_F(CategoryPageTest, ACardLeadsToItsRoomsWithThePagesClass) {
    CategoryGamePage* p = go("/games/search-game", search("星"));
    GameCard* card = p->grid()->cards()[0];
    QTest::mouseClick(card, Qt::LeftButton, {}, card->cardRect().center().toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(router->currentLocation(), "/games/rooms/g-%E6%98%9F");
    const QVariantMap extra = router->currentExtra().toMap();
    EXPECT_EQ(extra.value("gameTitle"), "游戏星");
    EXPECT_EQ(extra.value("gameClassId"), "search-game");
    EXPECT_EQ(extra.value("gameClassName"), "搜索：星");
}

} // namespace
