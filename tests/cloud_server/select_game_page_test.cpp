// The game picker: search over titles and names, the views of an empty or failed list, the
// columns, and the title reaching the purchase route intact.
#include "cloud_server/server_store_fixture.h"
#include "foundation/router/route_match.h"
#include "pages/cloud_server/select_game_page.h"
#include "routes/app_route.h"
#include "widgets/cloud_server/ordering/game_card_delegate.h"
#include "widgets/cloud_server/ordering/game_list_model.h"
#include "widgets/cloud_server/ordering_error_view.h"

#include <QLineEdit>
#include <QListView>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kGames = QStringLiteral("/nests/getGames");

Json game(qint64 id, const char* name, const char* description) {
    return Json{{"id", id}, {"name", name}, {"description", description}, {"image", ""}};
}

Json games() {
    return Json::array({game(1, "minecraft", "我的世界"), game(2, "terraria", "泰拉瑞亚"),
                        game(3, "palworld", "幻兽帕鲁 / Palworld 100%")});
}

class SelectGamePageTest : public ServerStoreFixture {
protected:
    SelectGamePage& open() {
        page = new SelectGamePage([this] { ++backs; }, window.get());
        window->layout()->addWidget(page);
        window->show();
        EXPECT_TRUE(waitUntil([&] { return !page->games().isLoading(); }));
        settle();
        return *page;
    }

    QStringList shownTitles() const {
        QStringList titles;
        for (int row = 0; row < page->filteredGames().rowCount(); ++row)
            titles << page->filteredGames().index(row, 0).data().toString();
        return titles;
    }

    SelectGamePage* page = nullptr;
    int backs = 0;
};

} // namespace

TEST_F(SelectGamePageTest, SearchFindsTitlesAndNamesInAnyCase) {
    backend.setAnswer(kGames, FakeAnswer::ok(games()));
    open();
    EXPECT_EQ(page->contentView(), page->gameView());
    EXPECT_FALSE(backend.last().query.hasQueryItem("isIntegration"));
    const struct {
        const char* search;
        QStringList titles;
    } cases[] = {
        {"", {"我的世界", "泰拉瑞亚", "幻兽帕鲁 / Palworld 100%"}},
        {"TERRA", {"泰拉瑞亚"}},
        {"MINE", {"我的世界"}},
        {"帕鲁", {"幻兽帕鲁 / Palworld 100%"}},
        {" mine", {}},
        {"xyz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        page->searchField()->setText(QString::fromUtf8(c.search));
        EXPECT_EQ(shownTitles(), c.titles);
        EXPECT_EQ(page->emptyText(), c.titles.isEmpty() ? QStringLiteral("未找到匹配的游戏") : QString());
    }
}

TEST_F(SelectGamePageTest, EmptyAndFailedLists) {
    backend.setAnswer(kGames, FakeAnswer::ok(Json::array()));
    open();
    EXPECT_EQ(page->emptyText(), "暂无可用游戏");
    delete page;

    Json noImage = games();
    noImage[1].erase("image");
    backend.setAnswer(kGames, FakeAnswer::ok(noImage));
    open();
    auto* error = page->contentView()->findChild<OrderingErrorView*>();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->text().startsWith("获取游戏列表失败: "));
}

TEST_F(SelectGamePageTest, ColumnsShareTheWidth) {
    Json many = Json::array();
    for (int i = 0; i < 20; ++i)
        many.push_back(game(i, "g", "游戏"));
    backend.setAnswer(kGames, FakeAnswer::ok(many));
    open();
    const int width = page->gameView()->viewport()->width();
    const int columns = std::max(1, (width + 15) / 165);
    EXPECT_GE(page->delegate().cardSize().width(), 150);
    // A full first row: the last column's card stands beside the first.
    const QListView* view = page->gameView();
    const QRect first = view->visualRect(page->filteredGames().index(0, 0));
    const QRect last = view->visualRect(page->filteredGames().index(columns - 1, 0));
    EXPECT_EQ(last.top(), first.top()) << columns;
    EXPECT_LE(last.right(), width);

    window->resize(1700, 800);
    settle();
    const int wider = page->gameView()->viewport()->width();
    ASSERT_GT(wider, width);
    const int widerColumns = std::max(1, (wider + 15) / 165);
    EXPECT_EQ(view->visualRect(page->filteredGames().index(widerColumns - 1, 0)).top(), first.top());
}

TEST_F(SelectGamePageTest, TheTitleReachesThePurchaseRouteIntact) {
    backend.setAnswer(kGames, FakeAnswer::ok(games()));
    open();
    page->_navigateToPackagePage(3, "幻兽帕鲁 / Palworld 100%");
    ASSERT_EQ(navigator->locations.size(), 1);
    const std::optional<RouteMatch> match = matchLocation(appRoutes(), navigator->locations.last());
    ASSERT_TRUE(match);
    ASSERT_TRUE(match->leaf());
    EXPECT_EQ(match->leaf()->name(), "SelectPackagePage");
    EXPECT_EQ(match->params.value("gameId"), "3");
    EXPECT_EQ(match->params.value("gameName"), "幻兽帕鲁 / Palworld 100%");
}
