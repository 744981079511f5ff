#include "overlay_fixture.h"
#include "support/act_when.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "widgets/toast/overlay_toast_presenter.h"
#include "widgets/toast/texts.h"
#include "widgets/toast/toast_widget.h"
#include "widgets/toast_manager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

constexpr ToastTimings kStays{0ms, 3600s}; // appears at once, stays for the test
constexpr ToastTimings kExpires{0ms, 1ms}; // appears at once, leaves at the next timer turn

class ToastFixture : public test::OverlayFixture {
protected:
    ToastFixture() : presenter(OverlayToastPresenter::installIn(ctx.context(), *host, kStays)) {}

    // Bottom offsets of the shown toasts, newest first, measured from their boxes.
    std::vector<int> bottoms() const {
        std::vector<int> out;
        for (ToastWidget* t : presenter.toasts())
            out.push_back(host->toastLayer()->height() - t->boxGeometry().bottom() - 1);
        return out;
    }
    QStringList texts() const {
        QStringList out;
        for (ToastWidget* t : presenter.toasts())
            out << t->text();
        return out;
    }
    int toastChildren() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<int>(host->toastLayer()->findChildren<ToastWidget*>().size());
    }

    OverlayToastPresenter& presenter;
};

} // namespace

TEST_F(ToastFixture, StaticApiReachesTheOverlay) {
    ToastManager::showSuccess("保存成功");
    ToastManager::showError("操作失败: 网络错误");
    ToastManager::showWarning("注意");
    ToastManager::showInfo("提示");
    const auto shown = presenter.toasts();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0]->kind(), ToastKind::Info);
    EXPECT_EQ(shown[3]->kind(), ToastKind::Success);
    EXPECT_EQ(shown[3]->text(), "保存成功");
    for (ToastWidget* t : shown) {
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->parentWidget(), host->toastLayer());
        // Right edge 16 px from the layer's.
        EXPECT_EQ(host->toastLayer()->width() - t->boxGeometry().right() - 1, 16);
        EXPECT_LE(t->boxGeometry().width(), 400);
    }
    EXPECT_EQ(ToastWidget::background(ToastKind::Success), QColor::fromRgb(0x4CAF50));
    EXPECT_EQ(ToastWidget::background(ToastKind::Error), QColor::fromRgb(0xF44336));
}

TEST_F(ToastFixture, StacksUpwardsNewestAtTheBottomIn61PxSteps) {
    presenter.show(ToastKind::Info, "first");
    EXPECT_EQ(bottoms(), (std::vector<int>{16}));
    presenter.show(ToastKind::Info, "second");
    EXPECT_EQ(bottoms(), (std::vector<int>{16, 77}));
    // A long two-line toast still takes one 61 px step.
    presenter.show(ToastKind::Error, QString(300, QChar(u'长')));
    EXPECT_EQ(bottoms(), (std::vector<int>{16, 77, 138}));
    EXPECT_EQ(texts(), (QStringList{QString(300, QChar(u'长')), "second", "first"}));
    EXPECT_GT(presenter.toasts()[0]->boxGeometry().height(), presenter.toasts()[1]->boxGeometry().height());
    EXPECT_LE(presenter.toasts()[0]->boxGeometry().width(), 400);
}

TEST_F(ToastFixture, ExpiredMiddleToastLetsTheOldestDropAtOnce) {
    presenter.show(ToastKind::Info, "oldest");
    presenter.setTimings(kExpires);
    presenter.show(ToastKind::Info, "middle");
    presenter.setTimings(kStays);
    presenter.show(ToastKind::Info, "newest");
    EXPECT_EQ(bottoms(), (std::vector<int>{16, 77, 138}));

    ASSERT_TRUE(test::waitUntil([&] { return presenter.toasts().size() == 2; }));
    EXPECT_EQ(texts(), (QStringList{"newest", "oldest"}));
    EXPECT_EQ(bottoms(), (std::vector<int>{16, 77}));
    // The expired toast leaves nothing behind in the layer.
    EXPECT_EQ(toastChildren(), 2);
}

TEST_F(ToastFixture, EachToastKeepsItsOwnTimeWhileOthersSlideOut) {
    // Leaves at once; the second toast comes while it slides out, however briefly that lasts.
    presenter.setTimings({400ms, 1ms});
    presenter.show(ToastKind::Warning, "leaving");
    QStringList textsThen;
    std::vector<int> bottomsThen;
    test::ActWhen second(
        [&] { return !presenter.toasts().isEmpty() && presenter.toasts().value(0)->isLeaving(); },
        [&] {
            presenter.setTimings({30ms, 3600s});
            presenter.show(ToastKind::Success, "staying");
            textsThen = texts();
            bottomsThen = bottoms();
        });
    ASSERT_TRUE(test::waitUntil([&] { return second.done(); }));
    EXPECT_EQ(textsThen, (QStringList{"staying", "leaving"}));
    EXPECT_EQ(bottomsThen, (std::vector<int>{16, 77}));

    ASSERT_TRUE(test::waitUntil([&] { return presenter.toasts().size() == 1; }));
    EXPECT_EQ(texts(), QStringList{"staying"});
    EXPECT_EQ(bottoms(), (std::vector<int>{16}));
    EXPECT_FALSE(presenter.toasts()[0]->isLeaving());
    EXPECT_EQ(toastChildren(), 1);
}

TEST_F(ToastFixture, SlidesInFromTheRightAndFollowsTheWindowSize) {
    presenter.setTimings({40ms, 3600s});
    presenter.show(ToastKind::Info, "sliding");
    ToastWidget* toast = presenter.toasts()[0];
    EXPECT_LT(toast->progress(), 1.0);
    EXPECT_GT(toast->geometry().center().x(), toast->boxGeometry().center().x());
    ASSERT_TRUE(test::waitUntil([&] { return toast->progress() == 1.0; }));

    page->resize(1000, 700);
    EXPECT_EQ(host->geometry(), QRect(0, 0, 1000, 700));
    EXPECT_EQ(bottoms(), (std::vector<int>{16}));
    EXPECT_EQ(1000 - toast->boxGeometry().right() - 1, 16);
}

TEST_F(ToastFixture, WithoutItsOverlayAToastOnlyWarns) {
    test::DiagCapture diag;
    page.reset(); // the window and its overlay are gone
    presenter.show(ToastKind::Success, "lost");
    EXPECT_TRUE(presenter.toasts().isEmpty());
    EXPECT_TRUE(diag.contains(toast_texts::kNotInitialised));
}
