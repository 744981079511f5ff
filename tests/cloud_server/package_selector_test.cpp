// The deployment-package choosers: loading views, the first package reported by itself, search,
// paging labels, dropped answers, and cards that choose themselves on any click.
#include "cloud_server/server_store_fixture.h"
#include "support/act_when.h"
#include "widgets/cloud_server/loading/egg_grid_skeleton.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/cloud_server/package_selector/egg_card.h"
#include "widgets/cloud_server/package_selector/egg_selector.h"
#include "widgets/cloud_server/package_selector/integration_card.h"
#include "widgets/cloud_server/package_selector/integration_grid_skeleton.h"
#include "widgets/cloud_server/package_selector/integration_selector.h"
#include "widgets/cloud_server/package_selector/package_selector.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/form/app_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kEggs = QStringLiteral("/eggs/getEggs/1");
const QString kIntegrations = QStringLiteral("/cloudServerIntegration/getIntegration");

Json egg(qint64 id, const char* description = "<p>说明</p>") {
    return Json{
        {"id", id}, {"author", "Orvo"}, {"name", "Paper"}, {"description", description}, {"background", ""}};
}

Json integration(const QString& id) {
    return Json{{"id", id},
                {"integrationName", id},
                {"introduction", "介绍"},
                {"gameVersion", "1.20"},
                {"core", "server.jar"},
                {"isTest", "true"},
                {"like", 1},
                {"step", 0},
                {"createTime", "2026-01-01T10:00:00"},
                {"nicknameCode", nullptr},
                {"headPortrait", ""}};
}

// Page `page` of `totalPages`, ten packages a page, ids "p<page>-<n>".
Json page(int page, int totalPages, int count = 10) {
    Json list = Json::array();
    for (int n = 0; n < count; ++n)
        list.push_back(integration(QStringLiteral("p%1-%2").arg(page).arg(n)));
    return Json{{"list", list}, {"isNested", page < totalPages}, {"totalPages", totalPages}};
}

QString labelText(QWidget* view) {
    auto* label = view ? view->findChild<QLabel*>(QStringLiteral("emptyText")) : nullptr;
    return label ? label->text() : QString();
}

class PackageSelectorTest : public ServerStoreFixture {
protected:
    template <class W> W* show(W* widget) {
        window->layout()->addWidget(widget);
        window->show();
        return widget;
    }

    // Each page answered from the request's "currentPage".
    void answerPages(int totalPages) {
        backend.setHandler(kIntegrations, [totalPages](const FakeRequest& r) {
            return FakeAnswer::ok(page(r.queryValue("currentPage").toInt(), totalPages));
        });
    }
};

} // namespace

TEST_F(PackageSelectorTest, EggsReportTheFirstOnceAfterTheUpdate) {
    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array({egg(5), egg(6)})).heldBack());
    auto* selector = show(new EggSelector("1"));
    EXPECT_TRUE(qobject_cast<EggGridSkeleton*>(selector->contentView()));
    QSignalSpy picked(selector, &EggSelector::eggSelected);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    int pickedWhenShown = -1;
    ActWhen shown([&] { return !selector->eggs().isLoading(); },
                  [&] { pickedWhenShown = int(picked.count()); });
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return picked.count() == 1; }));
    EXPECT_EQ(pickedWhenShown, 0) << "not from inside the update";
    EXPECT_EQ(selector->cards().size(), 2);
    EXPECT_EQ(picked.at(0).at(0).toString(), "5");
    selector->setEggId("5");
    settle();
    EXPECT_EQ(picked.count(), 1);
    EXPECT_TRUE(selector->cards().at(0)->isChosen());
    EXPECT_FALSE(selector->cards().at(1)->isChosen());
}

TEST_F(PackageSelectorTest, AHeldEggIdOutsideTheListReportsNothing) {
    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array({egg(5), egg(6)})));
    auto* selector = show(new EggSelector("1", "99"));
    QSignalSpy picked(selector, &EggSelector::eggSelected);
    ASSERT_TRUE(waitUntil([&] { return !selector->eggs().isLoading(); }));
    settle();
    EXPECT_EQ(picked.count(), 0);
    for (EggCard* card : selector->cards())
        EXPECT_FALSE(card->isChosen());
}

TEST_F(PackageSelectorTest, EggViewsForNoGameEmptyAndFailure) {
    auto* none = show(new EggSelector(""));
    settle();
    EXPECT_TRUE(backend.requests().empty());
    EXPECT_EQ(labelText(none->contentView()), "暂无可用部署包");

    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array()));
    auto* empty = show(new EggSelector("1"));
    ASSERT_TRUE(waitUntil([&] { return !empty->eggs().isLoading(); }));
    EXPECT_EQ(labelText(empty->contentView()), "暂无可用部署包");

    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array({egg(5), Json{{"id", "6"}}})));
    auto* failed = show(new EggSelector("1"));
    ASSERT_TRUE(waitUntil([&] { return failed->eggs().hasFailed(); }));
    auto* error = qobject_cast<OrderingErrorView*>(failed->contentView());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->text().startsWith("获取部署包数据失败: ")) << error->text().toStdString();
    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array({egg(5)})));
    const int before = backend.count(kEggs);
    error->retryButton()->setFocus();
    QTest::keyClick(error->retryButton(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return failed->cards().size() == 1; }));
    EXPECT_EQ(backend.count(kEggs), before + 1);
}

TEST_F(PackageSelectorTest, AClickOnADescriptionLinkChoosesTheEggAndOpensNothing) {
    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array(
                                 {egg(5, R"(<a href="https://x.example/">链接链接链接链接链接</a>)")})));
    auto* selector = show(new EggSelector("1", "7"));
    ASSERT_TRUE(waitUntil([&] { return selector->cards().size() == 1; }));
    settle();
    QSignalSpy chosen(selector, &EggSelector::eggSelected);
    SafeTextBrowser* description = selector->cards().at(0)->description();
    EXPECT_TRUE(description->linksInert());
    QTest::mouseClick(description->viewport(), Qt::LeftButton, {}, QPoint(6, 6));
    settle();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "5");
    EXPECT_TRUE(ctx.links().opened.isEmpty());
}

TEST_F(PackageSelectorTest, TwoKeystrokesWithinThePauseSearchOnce) {
    answerPages(1);
    auto* selector = show(new IntegrationSelector("1"));
    selector->setSearchDelay(std::chrono::milliseconds(40));
    ASSERT_TRUE(waitUntil([&] { return selector->loader().hasLoaded(); }));
    backend.clearLog();
    selector->searchField()->setText("a");
    selector->searchField()->setText("ab");
    ASSERT_TRUE(
        waitUntil([&] { return backend.count(kIntegrations) == 1 && !selector->loader().isFirstLoading(); }));
    settle();
    ASSERT_EQ(backend.count(kIntegrations), 1);
    EXPECT_EQ(backend.last().queryValue("keyword"), "ab");
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1");

    // Blanks search for nothing: no keyword is sent.
    selector->searchField()->setText("   ");
    ASSERT_TRUE(
        waitUntil([&] { return backend.count(kIntegrations) == 2 && !selector->loader().isFirstLoading(); }));
    EXPECT_FALSE(backend.last().query.hasQueryItem("keyword"));
}

TEST_F(PackageSelectorTest, AnOlderAnswerArrivingLastIsDropped) {
    backend.enqueue(kIntegrations, FakeAnswer::ok(page(1, 1, 3)).heldBack());
    backend.enqueue(kIntegrations,
                    FakeAnswer::ok(Json{{"list", Json::array({integration("new")})}, {"totalPages", 1}}));
    auto* selector = show(new IntegrationSelector("1", "x"));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    selector->setGameId("2");
    ASSERT_TRUE(waitUntil([&] { return selector->cards().size() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(selector->cards().at(0)->integration().id, "new");
    EXPECT_EQ(backend.last().queryValue("nestId"), "2");
}

TEST_F(PackageSelectorTest, LoadMoreLabelsAndFailures) {
    backend.setAnswer(kIntegrations, FakeAnswer::ok(page(1, 3)).heldBack());
    auto* selector = show(new IntegrationSelector("1", "p1-0"));
    EXPECT_EQ(selector->loadMoreText(), "加载更多");
    EXPECT_FALSE(selector->loadMoreButton()->isEnabled());
    EXPECT_TRUE(qobject_cast<IntegrationGridSkeleton*>(selector->contentView()));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return selector->cards().size() == 10; }));
    EXPECT_EQ(selector->loadMoreText(), "加载更多 (1/3页)");
    EXPECT_TRUE(selector->loadMoreButton()->isEnabled());
    EXPECT_TRUE(selector->cards().at(0)->isChosen());

    // A failed page 2 keeps the cards and lets the button ask again.
    backend.clearScripts();
    backend.setAnswer(kIntegrations, FakeAnswer::envelope(500, "忙"));
    selector->_loadMoreIntegrations();
    ASSERT_TRUE(waitUntil([&] { return !selector->loader().isLoadingMore(); }));
    EXPECT_EQ(selector->cards().size(), 10);
    EXPECT_EQ(selector->loadMoreText(), "加载更多 (1/3页)");
    answerPages(3);
    selector->_loadMoreIntegrations();
    ASSERT_TRUE(
        waitUntil([&] { return selector->cards().size() == 20 && !selector->loader().isLoadingMore(); }));
    selector->_loadMoreIntegrations();
    ASSERT_TRUE(
        waitUntil([&] { return selector->cards().size() == 30 && !selector->loader().isLoadingMore(); }));
    EXPECT_EQ(selector->loadMoreText(), "已加载全部 (3/3页)");
    EXPECT_FALSE(selector->loadMoreButton()->isEnabled());
    EXPECT_EQ(selector->cards().at(29)->integration().id, "p3-9");
}

TEST_F(PackageSelectorTest, EmptyAndFailedFirstPages) {
    backend.setAnswer(kIntegrations, FakeAnswer::ok(Json{{"list", Json::array()}, {"totalPages", 0}}));
    auto* empty = show(new IntegrationSelector("1"));
    ASSERT_TRUE(waitUntil([&] { return empty->loader().hasLoaded(); }));
    EXPECT_EQ(empty->loadMoreText(), "已加载全部 (1/0页)");
    EXPECT_EQ(labelText(empty->contentView()), "暂无可用整合包");

    backend.setAnswer(kIntegrations, FakeAnswer::envelope(500, "维护中"));
    auto* failed = show(new IntegrationSelector("1"));
    ASSERT_TRUE(waitUntil([&] { return failed->loader().errorText().has_value(); }));
    auto* error = qobject_cast<OrderingErrorView*>(failed->contentView());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "获取整合包数据失败: 维护中");
    EXPECT_EQ(error->retryButton()->text(), "重试");
    answerPages(1);
    error->retryButton()->setFocus();
    QTest::keyClick(error->retryButton(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return failed->cards().size() == 10; }));
}

TEST_F(PackageSelectorTest, IntegrationsReportTheFirstOnlyWithoutAHeldId) {
    answerPages(2);
    auto* selector = show(new IntegrationSelector("1"));
    QSignalSpy picked(selector, &IntegrationSelector::integrationSelected);
    ASSERT_TRUE(waitUntil([&] { return picked.count() == 1; }));
    EXPECT_EQ(picked.at(0).at(0).toString(), "p1-0");
    selector->setIntegrationId("p1-0");
    selector->_loadMoreIntegrations();
    ASSERT_TRUE(waitUntil([&] { return selector->cards().size() == 20; }));
    settle();
    EXPECT_EQ(picked.count(), 1);
}

TEST(IntegrationCardVerdicts, OnlyTrueAndFalseAreVerdicts) {
    const std::pair<const char*, const char*> cases[] = {
        {"true", "已经过测试，可直接启动"},
        {"false", "测试未通过，不建议使用"},
        {"", "尚未经过测试"},
        {"TRUE", "尚未经过测试"},
        {"none", "尚未经过测试"},
    };
    for (const auto& [isTest, text] : cases)
        EXPECT_EQ(IntegrationCard::verdictText(isTest), text) << isTest;
}

TEST_F(PackageSelectorTest, TabsReportEveryTapAndShowOnlyTheActiveChooser) {
    backend.setAnswer(kEggs, FakeAnswer::ok(Json::array({egg(5)})));
    answerPages(1);
    auto* selector = show(new PackageSelector(ServerType::orderingKinds()));
    selector->setGameId("1");
    QSignalSpy tapped(selector, &PackageSelector::packageTypeChanged);
    ASSERT_EQ(selector->tabs().size(), 2);
    settle();
    QTest::mouseClick(selector->tabs().at(1), Qt::LeftButton);
    QTest::mouseClick(selector->tabs().at(1), Qt::LeftButton);
    EXPECT_EQ(tapped.count(), 2);
    EXPECT_EQ(tapped.at(0).at(0).toString(), "integration");
    EXPECT_FALSE(selector->integrationSelector()) << "the page decides";
    selector->setPackageType("integration");
    EXPECT_TRUE(selector->integrationSelector());
    EXPECT_FALSE(selector->eggSelector());
    selector->setPackageType("egg");
    EXPECT_TRUE(selector->eggSelector());
    EXPECT_FALSE(selector->integrationSelector());
    selector->setPackageType("");
    EXPECT_FALSE(selector->eggSelector());
    EXPECT_FALSE(selector->integrationSelector());
}
