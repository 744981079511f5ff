#include "games/games_fixture.h"
#include "pages/games/hot_game_page.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/game/carousel_announcement_section.h"
#include "widgets/game/cover_picture.h"
#include "widgets/game/game_card.h"
#include "widgets/game/game_grid.h"
#include "widgets/game/recent_game_card.h"
#include "widgets/game/recent_games_section.h"
#include "widgets/game/texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
namespace t = orvo::game_texts;

namespace {

Json twoGames() {
    return Json::array({test::hotGameJson("1", "我的世界"), test::hotGameJson("2", "饥荒")});
}

class HotGamePageTest : public test::GamesFixture {
protected:
    HotGamePage* open() {
        auto* page = show(new HotGamePage(t::kHotGames));
        return page;
    }
    static bool contentShown(HotGamePage* page) { return page->view() == HotGamePage::View::Content; }
};

TEST_F(HotGamePageTest, StaysOnePlaceholderUntilTheHotGamesAnswerWhateverTheRecentGamesDo) {
    backend.setAnswer(test::kHotPath, test::FakeAnswer::ok(twoGames()).after(150ms));
    backend.setAnswer(test::kRecentPath,
                      test::FakeAnswer::ok(Json::array({test::recentGameJson("9", "泰拉瑞亚")})));
    backend.setAnswer(test::kNoticesPath, test::FakeAnswer::ok(Json::array()));
    HotGamePage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isRecentLoading(); }));
    EXPECT_EQ(page->view(), HotGamePage::View::Loading);
    EXPECT_FALSE(page->section());
    ASSERT_TRUE(test::waitUntil([&] { return contentShown(page); }));
    ASSERT_TRUE(page->recentSection());
    ASSERT_EQ(page->recentSection()->cards().size(), 1);
    EXPECT_EQ(page->recentSection()->cards()[0]->game(), (GameInfo{"9", "泰拉瑞亚", "icon", "", 0, 0}));
    EXPECT_EQ(page->grid()->cards().size(), 2);
    EXPECT_EQ(page->section()->carousel()->slides().size(), 2);
    // Pictures come only from web addresses: "icon-1" shows the card's placeholder.
    GameCard* card = page->grid()->cards()[0];
    ASSERT_TRUE(test::waitUntil([&] { return card->picture().hasFailed(); }));
}

TEST_F(HotGamePageTest, FailedRecentGamesOnlyLeaveTheirRowOut) {
    backend.setAnswer(test::kHotPath, test::FakeAnswer::ok(twoGames()));
    backend.setAnswer(test::kRecentPath, test::FakeAnswer::envelope(500, QStringLiteral("忙")).after(100ms));
    backend.setAnswer(test::kNoticesPath, test::FakeAnswer::ok(Json::array()));
    HotGamePage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return contentShown(page); }));
    EXPECT_TRUE(page->recentSkeleton()); // while the recent games load
    ASSERT_TRUE(test::waitUntil([&] { return page->hasRecentFailed(); }));
    EXPECT_FALSE(page->recentSkeleton());
    EXPECT_FALSE(page->recentSection());
    EXPECT_EQ(page->grid()->cards().size(), 2);
    EXPECT_TRUE(page->section());
}

TEST_F(HotGamePageTest, FailedHotGamesRetryAloneAndBuildTheSectionAnew) {
    backend.enqueue(test::kHotPath, test::FakeAnswer::envelope(500, QStringLiteral("忙")));
    backend.setAnswer(test::kHotPath, test::FakeAnswer::ok(twoGames()));
    backend.setAnswer(test::kRecentPath,
                      test::FakeAnswer::ok(Json::array({test::recentGameJson("9", "泰拉瑞亚")})));
    backend.setAnswer(test::kNoticesPath, test::FakeAnswer::ok(Json::array()));
    HotGamePage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return page->view() == HotGamePage::View::Failed; }));
    ASSERT_TRUE(test::waitUntil([&] { return !page->isRecentLoading(); }));
    EXPECT_EQ(backend.count(test::kNoticesPath), 0);
    page->retryButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return contentShown(page); }));
    EXPECT_EQ(backend.count(test::kHotPath), 2);
    EXPECT_EQ(backend.count(test::kRecentPath), 1); // kept from before
    ASSERT_TRUE(page->recentSection());
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(test::kNoticesPath) == 1; }));
}

TEST_F(HotGamePageTest, AnEmptyHotListLeavesTheCarouselEmptyAndTheHeadingOverAnEmptyGrid) {
    backend.setAnswer(test::kHotPath, test::FakeAnswer::ok(Json::array()));
    backend.setAnswer(test::kRecentPath, test::FakeAnswer::ok(Json::array()));
    backend.setAnswer(test::kNoticesPath,
                      test::FakeAnswer::ok(Json::array({test::noticeJson("维护", "textarea", "<p>x</p>")})));
    HotGamePage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return contentShown(page); }));
    EXPECT_TRUE(page->section()->carousel()->slides().isEmpty());
    EXPECT_TRUE(page->grid()->cards().isEmpty());
    EXPECT_TRUE(page->grid()->isVisible());
    EXPECT_FALSE(page->recentSection()); // an empty row takes no place
    ASSERT_TRUE(test::waitUntil(
        [&] { return page->section()->noticeState() == CarouselAnnouncementSection::NoticeState::List; }));
    EXPECT_EQ(page->section()->noticeRows().size(), 1);
}

TEST_F(HotGamePageTest, CardsLeadToTheRoomsOfTheirGameBackToTheHotGames) {
    test::GamesFixture::answerCatalogue(Json::array(), twoGames(),
                                        Json::array({test::recentGameJson("9", "泰拉瑞亚")}), Json::array());
    openRouter();
    router->go(QStringLiteral("/games/hot-game"), QVariantMap{{"className", "热门游戏"}});
    HotGamePage* hot = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        hot = page<HotGamePage>("HotGamePage");
        return hot && contentShown(hot) && hot->recentSection();
    }));
    GameCard* second = hot->grid()->cards()[1];
    EXPECT_EQ(second->playersText(), "3人在线");
    QTest::mouseClick(second, Qt::LeftButton, {}, second->cardRect().center().toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(router->currentLocation(), "/games/rooms/2");
    const QVariantMap extra = router->currentExtra().toMap();
    EXPECT_EQ(extra.value("gameTitle"), "饥荒");
    EXPECT_EQ(extra.value("gameClassId"), "hot-game");
    EXPECT_EQ(extra.value("gameClassName"), "热门游戏");
}

class NoticeTest : public HotGamePageTest {
protected:
    CarouselAnnouncementSection* sectionWith(const Json& notices) {
        backend.setAnswer(test::kNoticesPath, test::FakeAnswer::ok(notices));
        auto* section = show(new CarouselAnnouncementSection({}, {}));
        EXPECT_TRUE(test::waitUntil(
            [&] { return section->noticeState() != CarouselAnnouncementSection::NoticeState::Loading; }));
        return section;
    }
};

TEST_F(NoticeTest, RowsHaveDividersBetweenThemAndAFailureOffersARetry) {
    const Json three = Json::array({test::noticeJson("a", "textarea", ""), test::noticeJson("b", "link", ""),
                                    test::noticeJson("c", "", "")});
    auto* section = sectionWith(three);
    EXPECT_EQ(section->noticeRows().size(), 3);
    EXPECT_EQ(section->noticeDividerCount(), 2);

    backend.setAnswer(test::kNoticesPath,
                      test::FakeAnswer::ok(Json::array({test::noticeJson("a", "link", "")})));
    section->loadNotices();
    ASSERT_TRUE(test::waitUntil([&] { return section->notices().size() == 1; }));
    EXPECT_EQ(section->noticeDividerCount(), 0);

    backend.setAnswer(test::kNoticesPath, test::FakeAnswer::envelope(500, QStringLiteral("忙")));
    section->loadNotices();
    ASSERT_TRUE(test::waitUntil(
        [&] { return section->noticeState() == CarouselAnnouncementSection::NoticeState::Failed; }));
    backend.setAnswer(test::kNoticesPath, test::FakeAnswer::ok(Json::array()));
    section->noticeRetryButton()->click();
    ASSERT_TRUE(test::waitUntil(
        [&] { return section->noticeState() == CarouselAnnouncementSection::NoticeState::Empty; }));
}

TEST_F(NoticeTest, ClicksOpenHtmlOrAWebAddressAndNothingElse) {
    const struct {
        const char* type;
        const char* content;
        const char* opened; // the address handed to the browser, or null
        const char* toast;  // the error toast, or null
    } cases[] = {
        {"link", "https://example.com/event?id=1", "https://example.com/event?id=1", nullptr},
        {"link", "file:///etc/passwd", nullptr, "无法打开链接: file:///etc/passwd"},
        {"link", "orvo-app://room/1", nullptr, "无法打开链接: orvo-app://room/1"},
        {"link", "http://exa mple.com/%zz", nullptr, "无法打开链接: http://exa mple.com/%zz"},
        {"link", "", nullptr, "无法打开链接: "},
        {"game", "https://example.com", nullptr, nullptr},
        {"", "https://example.com", nullptr, nullptr},
    };
    auto* section = sectionWith(Json::array());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.content);
        ctx.links().opened.clear();
        ctx.toasts().clear();
        GameNotice notice;
        notice.type = QString::fromUtf8(c.type);
        notice.content = QString::fromUtf8(c.content);
        test::runTask(section->handleNoticeClick(notice));
        EXPECT_EQ(ctx.links().opened.size(), c.opened ? 1 : 0);
        if (c.opened && !ctx.links().opened.isEmpty()) {
            EXPECT_EQ(ctx.links().opened[0].toString(), c.opened);
        }
        EXPECT_EQ(ctx.toasts().errors(), c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList{});
        EXPECT_FALSE(host->topModal());
    }
}

TEST_F(NoticeTest, ATextareaNoticeOpensItsHtmlUnderItsTitle) {
    auto* section = sectionWith(Json::array({test::noticeJson(
        "<b>维护</b>公告", "textarea", "<p>今晚 <i>维护</i></p><img src=\"file:///etc/x.png\">")}));
    ASSERT_EQ(section->noticeRows().size(), 1);
    QWidget* row = section->noticeRows()[0];
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() != nullptr; }));
    auto* dialog = qobject_cast<HtmlContentDialog*>(host->topModal()->card());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->shownTitle(), "<b>维护</b>公告"); // plain text
    EXPECT_TRUE(dialog->shownHtml().contains("维护"));
    EXPECT_TRUE(ctx.links().opened.isEmpty());
}

} // namespace
