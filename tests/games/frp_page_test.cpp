#include "games/games_fixture.h"
#include "pages/frp/frp_page.h"
#include "pages/frp/texts.h"
#include "theme/theme_provider.h"
#include "widgets/form/app_button.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::frp_texts;

namespace {

class FrpPageTest : public test::GamesFixture {};

TEST_F(FrpPageTest, StepsReadOneToFourAndQuestionsOpenAndClose) {
    auto* page = show(new FrpPage);
    QStringList steps;
    for (QLabel* badge : page->findChildren<QLabel*>("stepBadge"))
        steps << badge->text();
    EXPECT_EQ(steps, (QStringList{"1", "2", "3", "4"}));

    const QList<QWidget*> cards = page->findChildren<QWidget*>("faqCard");
    ASSERT_EQ(cards.size(), 4);
    for (QWidget* card : cards)
        EXPECT_FALSE(card->property("expanded").toBool());
    QWidget* question = cards[1]->findChild<QWidget*>("faqQuestion");
    auto answerShown = [&] {
        for (QLabel* label : cards[1]->findChildren<QLabel*>())
            if (label->text() == t::kFaq[1].answer)
                return label->isVisible();
        return false;
    };
    EXPECT_FALSE(answerShown());
    QTest::mouseClick(question, Qt::LeftButton);
    EXPECT_TRUE(cards[1]->property("expanded").toBool());
    EXPECT_TRUE(answerShown());
    EXPECT_FALSE(cards[0]->property("expanded").toBool());
    QTest::mouseClick(question, Qt::LeftButton);
    EXPECT_FALSE(answerShown());

    // A page built anew starts with every question closed.
    auto* again = show(new FrpPage);
    for (QWidget* card : again->findChildren<QWidget*>("faqCard"))
        EXPECT_FALSE(card->property("expanded").toBool());
}

TEST_F(FrpPageTest, TheComparisonCardsShareTheRowEquallyAtAnyWidth) {
    auto* page = show(new FrpPage);
    for (int width : {1100, 1600, 800}) {
        SCOPED_TRACE(width);
        window->resize(width, 800);
        QCoreApplication::processEvents();
        auto* frp = page->findChild<QWidget*>("frpPlan");
        auto* p2p = page->findChild<QWidget*>("p2pPlan");
        ASSERT_TRUE(frp && p2p);
        EXPECT_LE(std::abs(frp->width() - p2p->width()), 1);
    }
}

TEST_F(FrpPageTest, TheStartButtonIsEnabledAndSendsNothing) {
    ctx.preferences().setValue(QStringLiteral("app_tutorial_guide_shown"), true);
    // ORVO_SHOT_THEME=light shows the page of the screenshots below in the light theme.
    if (qEnvironmentVariable("ORVO_SHOT_THEME") == u"light")
        ctx->provide<ThemeProvider>(
               std::make_unique<ThemeProvider>(ctx.preferences(), nullptr, ThemeProviderOptions{false}))
            .setThemeType(ThemeType::Light);
    openRouter(QStringLiteral("/frp")); // the landing's friend list would load meanwhile
    QCoreApplication::processEvents();
    auto* page = this->page<FrpPage>("FrpPage");
    ASSERT_TRUE(page);
    AppButton* start = page->startButton();
    EXPECT_EQ(start->text(), t::kStart);
    EXPECT_TRUE(start->isActive());
    backend.clearLog();
    QTest::mouseClick(start, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requests().empty());
    EXPECT_EQ(router->currentLocation(), "/frp");
    EXPECT_TRUE(ctx.toasts().all().empty());

    // Run with ORVO_SHOT_DIR set (and a real display) to look at the page.
    const QString shots = qEnvironmentVariable("ORVO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->resize(1280, 720);
        window->show();
        test::waitUntil([] { return false; }, std::chrono::milliseconds(500)); // pictures arrive
        QScrollBar* bar = page->findChild<QScrollArea*>()->verticalScrollBar();
        QTest::mouseClick(page->findChildren<QWidget*>("faqCard")[0]->findChild<QWidget*>("faqQuestion"),
                          Qt::LeftButton);
        for (int i = 0; i < 4; ++i) {
            bar->setValue(bar->maximum() * i / 3);
            test::waitUntil([] { return false; }, std::chrono::milliseconds(200));
            window->grab().save(QDir(shots).filePath(QStringLiteral("frp-%1.png").arg(i)));
        }
    }
}

} // namespace
