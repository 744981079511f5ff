#include "core/menu_fixture.h"
#include "pages/app_tutorial_guide.h"
#include "pages/app_tutorial_guide_texts.h"
#include "widgets/title_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::tutorial_texts;

namespace {

class TutorialTest : public test::ShellFixture {
protected:
    TutorialTest() {
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new TitleBar(content));
        layout->addStretch(1);
        window->show();
    }
    bool stored() { return ctx.preferences().value(t::kShownKey, false).toBool(); }
};

TEST_F(TutorialTest, WalksThreeStepsAndStoresThatItWasShown) {
    TutorialOverlay* tour = AppTutorialGuide::showTutorial(content);
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(AppTutorialGuide::showTutorial(content), tour); // one tour at a time
    const QStringList titles{t::kCdkTitle, t::kCloudTitle, t::kHallTitle};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tour->currentStep(), i);
        EXPECT_EQ(tour->titleLabel()->text(), titles[i]);
        EXPECT_EQ(tour->nextButton()->text(), QStringLiteral("下一步（%1/3）").arg(i + 1));
        EXPECT_FALSE(stored());
        if (i < 2)
            tour->nextButton()->click();
    }
    // The fixed menu spots, 10 px around them.
    EXPECT_EQ(tour->highlight(), QRect(24 - 10, 230 - 10, 22 + 20, 22 + 20));
    QPointer<TutorialOverlay> guard = tour;
    tour->nextButton()->click();
    EXPECT_TRUE(stored());
    test::waitUntil([&] { return guard.isNull(); });
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(AppTutorialGuide::showTutorial(content), nullptr);
}

TEST_F(TutorialTest, FirstStepPointsAtTheRedeemButtonAndSkipEndsForGood) {
    TutorialOverlay* tour = AppTutorialGuide::showTutorial(content);
    ASSERT_NE(tour, nullptr);
    QWidget* cdk = TitleBar::findCdkButton(window.get());
    ASSERT_NE(cdk, nullptr);
    const QRect button(cdk->mapTo(window.get(), QPoint(0, 0)), cdk->size());
    EXPECT_EQ(tour->highlight(), button.adjusted(-10, -10, 10, 10));
    tour->skipButton()->click();
    EXPECT_TRUE(stored());
    EXPECT_EQ(AppTutorialGuide::showTutorial(content), nullptr);
}

TEST_F(TutorialTest, LeavingMidwayStoresNothingAndStartsOverNextTime) {
    {
        TutorialOverlay* tour = AppTutorialGuide::showTutorial(content);
        ASSERT_NE(tour, nullptr);
        tour->next();
        EXPECT_EQ(tour->currentStep(), 1);
        host->removePopup(tour); // the client quits with the tour open
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(stored());
    TutorialOverlay* again = AppTutorialGuide::showTutorial(content);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentStep(), 0);
}

} // namespace
