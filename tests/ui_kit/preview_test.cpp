#include "overlay_fixture.h"
#include "support/run_task.h"
#include "utils/chat_image_folder.h"
#include "utils/image_loader.h"
#include "widgets/image_preview/image_preview.h"
#include "widgets/image_preview/preview_math.h"
#include "widgets/overlay/modal_layer.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

constexpr double kQuarter = M_PI / 2;
const QSizeF kWindow(1000, 800);

TEST(PreviewMathTest, WheelZoomsByTheMovementAndStopsAtTheLimits) {
    EXPECT_DOUBLE_EQ(PreviewMath::wheelScale(1.0, 100), 0.8);
    EXPECT_DOUBLE_EQ(PreviewMath::wheelScale(1.0, -100), 1.2);
    EXPECT_DOUBLE_EQ(PreviewMath::wheelScale(0.11, 100), 0.1);
    EXPECT_DOUBLE_EQ(PreviewMath::wheelScale(9.0, -250), 10.0);
    double down = 1.0, up = 1.0;
    for (int i = 0; i < 200; ++i) {
        down = PreviewMath::wheelScale(down, 120);
        up = PreviewMath::wheelScale(up, -120);
    }
    EXPECT_DOUBLE_EQ(down, PreviewMath::kMinScale);
    EXPECT_DOUBLE_EQ(up, PreviewMath::kMaxScale);
}

TEST(PreviewMathTest, ButtonTargets) {
    struct Case {
        const char* name;
        double got, expected;
    };
    const Case cases[] = {
        {"zoom in", PreviewMath::zoomInTarget(1.0), 1.8},
        {"zoom in from 9.5", PreviewMath::zoomInTarget(9.5), 10.0},
        {"zoom out", PreviewMath::zoomOutTarget(2.0), 1.2},
        {"zoom out from 0.5", PreviewMath::zoomOutTarget(0.5), 0.1},
        {"rotate right from 0", PreviewMath::rotateRightTarget(0), kQuarter},
        {"rotate left from 0", PreviewMath::rotateLeftTarget(0), -kQuarter},
        {"rotate right mid-turn rounds first", PreviewMath::rotateRightTarget(0.9 * kQuarter), 2 * kQuarter},
        {"rotate right past a full turn", PreviewMath::rotateRightTarget(4 * kQuarter), 5 * kQuarter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.got, c.expected, 1e-12);
    }
    double r = 0;
    for (int i = 0; i < 4; ++i)
        r = PreviewMath::rotateRightTarget(r);
    EXPECT_NEAR(r, 2 * M_PI, 1e-12); // upright again, not wrapped
    EXPECT_EQ(PreviewMath::resetTarget(), PreviewView{});
}

TEST(PreviewMathTest, OffsetBounds) {
    struct Case {
        const char* name;
        QSizeF shown;
        double scale, rotation;
        QPointF offset, expected;
    };
    const Case cases[] = {
        {"small image stays centred", {200, 150}, 1, 0, {80, -60}, {0, 0}},
        {"large image moves 20 % of its size", {800, 600}, 1, 0, {500, -500}, {160, -120}},
        {"within the bounds the offset stays", {800, 600}, 1, 0, {50, -40}, {50, -40}},
        {"zoomed small image becomes movable", {200, 150}, 1.5, 0, {500, 500}, {60, 0}},
        // 900 × 200 turned: 200 wide (below 30 % of 1000) and 900 high.
        {"wide image turned a quarter", {900, 200}, 1, kQuarter, {100, 500}, {0, 180}},
        {"wide image turned a half", {900, 200}, 1, 2 * kQuarter, {500, 100}, {180, 0}},
        {"wide image turned three quarters", {900, 200}, 1, -kQuarter, {100, 500}, {0, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreviewMath::boundOffset(c.offset, c.scale, c.rotation, c.shown, kWindow), c.expected);
    }
    EXPECT_EQ(PreviewMath::boundOffset({300, 300}, 1, 0, std::nullopt, kWindow), QPointF(300, 300));
}

TEST(PreviewMathTest, FittingAndGestures) {
    EXPECT_EQ(PreviewMath::fittedSize({400, 300}, kWindow), QSizeF(400, 300));
    EXPECT_EQ(PreviewMath::fittedSize({4000, 1000}, kWindow), QSizeF(1000, 250));
    // A photo far larger than the window is bounded by the size it is shown at, so even at full
    // zoom it cannot be dragged out of view.
    const QSizeF shown = PreviewMath::fittedSize({4000, 3000}, kWindow);
    const QPointF far = PreviewMath::boundOffset({1e6, 0}, 10, 0, shown, kWindow);
    EXPECT_LT(far.x(), shown.width() * 10 / 2);

    PreviewView view;
    view = PreviewMath::gestureUpdate(view, 1.0, 1.0, {30, 0}, QSizeF(800, 600), kWindow);
    EXPECT_EQ(view.scale, 1.0); // a drag does not zoom
    EXPECT_EQ(view.offset, QPointF(30, 0));
    view = PreviewMath::gestureUpdate(view, 2.0, 40.0, {0, 0}, QSizeF(800, 600), kWindow);
    EXPECT_EQ(view.scale, 10.0);

    EXPECT_TRUE(PreviewMath::hitsImage({500, 400}, PreviewView{}, {200, 100}, kWindow));
    EXPECT_FALSE(PreviewMath::hitsImage({500, 300}, PreviewView{}, {200, 100}, kWindow));
    PreviewView turned;
    turned.rotation = kQuarter;
    EXPECT_TRUE(PreviewMath::hitsImage({500, 300}, turned, {200, 100}, kWindow)); // now 100 wide, 200 high
}

class ImagePreviewTest : public test::OverlayFixture {
protected:
    ImagePreview* openPicture(QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Where the editor keeps pasted pictures: the one folder a local picture is read from.
        const QString path = QDir(makeChatImageFolder(ctx->config())).filePath(QStringLiteral("pasted.png"));
        image.save(path);
        ImagePreview* preview = ImagePreview::showImage(page.get(), ImageSource::localFile(path));
        EXPECT_TRUE(test::waitUntil([&] { return preview->imageSize().has_value(); }));
        return preview;
    }
};

TEST_F(ImagePreviewTest, OpensOverTheWindowAndReadsLocalFiles) {
    ImagePreview* preview = openPicture({200, 100});
    ASSERT_EQ(host->modalLayers().size(), 1);
    EXPECT_EQ(host->modalLayers()[0]->options().barrierColor.alpha(), ImagePreview::kBarrierAlpha);
    EXPECT_EQ(preview->geometry(), host->rect());
    EXPECT_EQ(*preview->imageSize(), QSize(200, 100));
}

TEST_F(ImagePreviewTest, ClicksOnTheImageKeepItClicksBesideItClose) {
    ImagePreview* preview = openPicture({200, 100});
    const QPoint centre = preview->rect().center();
    QTest::mouseClick(preview, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(host->topModal() == nullptr);
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(30, 300));
    EXPECT_TRUE(host->topModal() == nullptr);
}

TEST_F(ImagePreviewTest, AnImageThatDoesNotLoadLeavesEveryClickClosing) {
    const QString missing = QDir(makeChatImageFolder(ctx->config())).filePath(QStringLiteral("missing.png"));
    ImagePreview* preview = ImagePreview::showImage(page.get(), ImageSource::localFile(missing));
    EXPECT_TRUE(
        test::waitUntil([&] { return !ImageLoader::instance().isLoading(ImageSource::localFile(missing)); }));
    EXPECT_FALSE(preview->imageSize().has_value());
    QTest::mouseClick(preview, Qt::LeftButton, {}, preview->rect().center());
    EXPECT_TRUE(host->topModal() == nullptr);
}

TEST_F(ImagePreviewTest, ANewButtonStopsTheRunningAnimationWhereItIs) {
    ImagePreview* preview = openPicture({200, 100});
    QVariantAnimation* animation = preview->animation();
    preview->button(ImagePreview::Action::ZoomIn)->click();
    animation->setCurrentTime(ImagePreview::kAnimationMs / 2);
    const double midway = preview->view().scale;
    EXPECT_GT(midway, 1.0);
    EXPECT_LT(midway, 1.8);

    preview->button(ImagePreview::Action::RotateRight)->click();
    animation->setCurrentTime(ImagePreview::kAnimationMs);
    EXPECT_DOUBLE_EQ(preview->view().scale, midway);
    EXPECT_NEAR(preview->view().rotation, kQuarter, 1e-9);

    preview->button(ImagePreview::Action::Reset)->click();
    animation->setCurrentTime(ImagePreview::kAnimationMs);
    EXPECT_EQ(preview->view(), PreviewView{});
}

TEST_F(ImagePreviewTest, EscapeAndTheCloseButtonClose) {
    ImagePreview* preview = openPicture({50, 50});
    host->topModal()->setFocus();
    QTest::keyClick(host->topModal(), Qt::Key_Escape);
    EXPECT_TRUE(host->topModal() == nullptr);
    preview = openPicture({50, 50});
    preview->closeButton()->click();
    EXPECT_TRUE(host->topModal() == nullptr);
}

} // namespace
