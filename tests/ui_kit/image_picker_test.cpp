#include "api/file/file_api.h"
#include "api/file/texts.h"
#include "overlay_fixture.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/fake_file_picker.h"
#include "support/run_task.h"
#include "widgets/dialogs/image_picker_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/image_picker/crop_math.h"
#include "widgets/image_picker/image_choice_card.h"
#include "widgets/image_picker/image_crop_card.h"
#include "widgets/image_picker/image_cropper.h"
#include "widgets/image_picker/image_file_picker.h"
#include "widgets/image_picker/image_option_card.h"
#include "widgets/image_picker/picker_image_encoder.h"
#include "widgets/image_picker/texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using orvo::test::FakeFilePicker;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

namespace pt = image_picker_texts;

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The picture inside an upload's multipart body: from its signature to the closing boundary.
QByteArray uploadedPicture(const test::FakeRequest& request, const QByteArray& signature) {
    const qsizetype start = request.body.indexOf(signature);
    const qsizetype end = request.body.lastIndexOf("\r\n--");
    return start < 0 || end < start ? QByteArray() : request.body.mid(start, end - start);
}

TEST(ImagePickerEncoder, TheCropKeepsJpegBmpAndIcoAndIsPngOtherwise) {
    struct Case {
        const char* sniffed;
        PickerImageEncoder::Target expected;
    };
    const Case cases[] = {{"jpeg", {"jpeg", 100}}, {"bmp", {"bmp", -1}}, {"ico", {"ico", -1}},
                          {"png", {"png", -1}},    {"gif", {"png", -1}}, {"webp", {"png", -1}},
                          {"", {"png", -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sniffed);
        EXPECT_EQ(PickerImageEncoder::targetFor(c.sniffed), c.expected);
    }
}

TEST(ImagePickerEncoder, FormatsAreToldFromTheBytes) {
    const QImage image = filled({8, 8}, Qt::red);
    EXPECT_EQ(PickerImageEncoder::sniff(encoded(image, "PNG")), "png");
    EXPECT_EQ(PickerImageEncoder::sniff(encoded(image, "JPEG")), "jpeg");
    EXPECT_EQ(PickerImageEncoder::sniff(encoded(image, "BMP")), "bmp");
    EXPECT_EQ(PickerImageEncoder::sniff("GIF89a\x01\x00\x01\x00"), "gif");
    EXPECT_TRUE(PickerImageEncoder::sniff("just some text, named image.png").isEmpty());
}

TEST(ImagePickerCrop, RotationCounterAndSourceRectangles) {
    int turns = 0;
    for (int i = 0; i < 4; ++i)
        turns = CropMath::rotateRight(turns);
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(CropMath::rotateLeft(0), 3); // three quarter turns

    const QSize source(40, 20);
    struct Case {
        int turns;
        QRect turned, expected;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {1, {0, 0, 20, 40}, {0, 0, 40, 20}}, // the whole turned image is the whole source
        {1, {15, 0, 5, 10}, {0, 0, 10, 5}},  // turned top right shows the source's top left
        {2, {0, 0, 10, 5}, {30, 15, 10, 5}},
        {3, {0, 0, 5, 10}, {30, 0, 10, 5}}, // turned top left shows the source's top right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        EXPECT_EQ(CropMath::sourceRect(c.turned, source, c.turns), c.expected);
    }
}

TEST(ImagePickerCrop, SelectionsKeepTheirAspectAndStayInside) {
    EXPECT_EQ(CropMath::initialSelection({1000, 1000}, 16.0 / 9), QRectF(0, 218.75, 1000, 562.5));
    EXPECT_EQ(CropMath::initialSelection({300, 100}, 1.0), QRectF(100, 0, 100, 100));
    EXPECT_EQ(CropMath::moveSelection({0, 0, 100, 100}, {500, -30}, {300, 200}), QRectF(200, 0, 100, 100));
    // Dragging the bottom right corner far out: as large as the image allows, aspect kept.
    const QRectF grown = CropMath::resizeSelection({10, 10, 50, 50}, CropMath::Corner::BottomRight,
                                                   {900, 400}, 1.0, {300, 200});
    EXPECT_EQ(grown, QRectF(10, 10, 190, 190));
    // Dragged onto the anchor: the smallest side.
    const QRectF tiny =
        CropMath::resizeSelection({10, 10, 50, 50}, CropMath::Corner::TopLeft, {60, 60}, 2.0, {300, 200});
    EXPECT_DOUBLE_EQ(tiny.height(), CropMath::kMinSide);
    EXPECT_DOUBLE_EQ(tiny.width(), CropMath::kMinSide * 2);
    EXPECT_EQ(tiny.bottomRight(), QPointF(60, 60));
}

TEST(ImagePickerCrop, TheCutFollowsTheTurnAtFullResolution) {
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixelColor(0, 1, Qt::red); // bottom left
    const QByteArray png = PickerImageEncoder::cropAndEncodeNow(source, 1, QRect(0, 0, 2, 4), {"png", -1});
    const QImage out = QImage::fromData(png);
    ASSERT_EQ(out.size(), QSize(2, 4));
    EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::red)); // turned clockwise: bottom left comes to the top left
    EXPECT_THROW(PickerImageEncoder::cropAndEncodeNow(source, 0, QRect(), {"png", -1}), CropError);
}

class ImagePickerTest : public test::OverlayFixture {
protected:
    ImagePickerTest() {
        test::provideApiServices(ctx.context(), backend);
        ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context()));
        picker = &ctx->provide<ImageFilePicker>(std::make_unique<FakeFilePicker>());
        Json answer = {{"user", {{"id", "1"}}}, {"token", "tok"}};
        test::runTask(ctx->get<UserService>().saveUserInfo(answer));
        backend.setAnswer("/file/upload", FakeAnswer::ok("https://files.example/a.png"));
    }

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    void start(ImagePickerOptions options) {
        tasks.push_back(ImagePickerDialog::show(
            page.get(), [this](const Json& r) { results.push_back(r); }, QStringLiteral("选择一张图片"),
            options));
    }
    template <class Card> Card* top() {
        ModalLayer* layer = host->topModal();
        return layer ? qobject_cast<Card*>(layer->card()) : nullptr;
    }
    ImageCropCard* cropCardFor(const QString& path, ImagePickerOptions options = {1.0, true, true}) {
        picker->answer = path;
        start(options);
        test::waitUntil([this] { return top<ImageCropCard>() != nullptr; }, 3s);
        return top<ImageCropCard>();
    }

    test::FakeBackend backend;
    FakeFilePicker* picker = nullptr;
    QTemporaryDir dir;
    std::vector<QCoro::Task<>> tasks;
    std::vector<Json> results;
};

TEST_F(ImagePickerTest, APngNamedJpgIsCroppedAsPngAndTheResultMapHoldsTheAddress) {
    ImageCropCard* card = cropCardFor(file("photo.jpg", encoded(filled({300, 200}, Qt::blue), "PNG")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(picker->asked.value(0), ImagePickerDialog::stillExtensions());
    EXPECT_EQ(card->target().format, "png");
    EXPECT_EQ(card->cropper()->selectionPixels(), QRect(50, 0, 200, 200));
    card->confirm();
    ASSERT_TRUE(test::waitUntil([this] { return !results.empty(); }));
    ASSERT_EQ(backend.count("/file/upload"), 1);
    const QImage uploaded = QImage::fromData(uploadedPicture(backend.last(), "\x89PNG"), "PNG");
    EXPECT_EQ(uploaded.size(), QSize(200, 200)); // the source's own pixels, not scaled
    EXPECT_EQ(results[0], (Json{{"savePath", "https://files.example/a.png"},
                                {"previewPath", "https://files.example/a.png"}}));
    EXPECT_EQ(host->topModal(), nullptr);
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
}

TEST_F(ImagePickerTest, AJpegNamedPngIsEncodedAsJpegAndTheCircleGuideCutsNothing) {
    ImageCropCard* card = cropCardFor(file("face.png", encoded(filled({120, 120}, Qt::green), "JPEG")));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->cropper()->circleGuide());
    card->confirm();
    ASSERT_TRUE(test::waitUntil([this] { return !results.empty(); }));
    const QByteArray jpeg = uploadedPicture(backend.last(), "\xFF\xD8\xFF");
    ASSERT_FALSE(jpeg.isEmpty());
    const QImage uploaded = QImage::fromData(jpeg, "JPEG");
    EXPECT_EQ(uploaded.size(), QSize(120, 120));
    EXPECT_GT(uploaded.pixelColor(0, 0).green(), 200); // the corner outside the circle is still there
}

TEST_F(ImagePickerTest, ATextFileNamedPngOpensNoCropperAndSendsNothing) {
    picker->answer = file("notes.png", "these are not the pixels you are looking for");
    start({1.0, true, true});
    test::runTask(std::move(tasks.back()));
    EXPECT_EQ(host->topModal(), nullptr);
    EXPECT_EQ(backend.count("/file/upload"), 0);
    EXPECT_TRUE(results.empty());
}

TEST_F(ImagePickerTest, ACropOverTheLimitIsRefusedBeforeAnyUploadAndEditingGoesOn) {
    QImage noise(1400, 1400, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    ImageCropCard* card = cropCardFor(file("noise.png", encoded(noise, "PNG")));
    ASSERT_NE(card, nullptr);
    card->confirm();
    EXPECT_TRUE(card->isProcessing());
    EXPECT_TRUE(card->confirmButton()->isLoading());
    EXPECT_FALSE(card->cancelButton()->isEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return !card->isProcessing(); }, 10s));
    EXPECT_EQ(ctx.toasts().errors(), (QStringList{texts::kUploadTooLarge, pt::kUploadFailed}));
    EXPECT_EQ(backend.count("/file/upload"), 0);
    EXPECT_TRUE(card->isOpen());
    EXPECT_TRUE(card->confirmButton()->isActive());
    EXPECT_TRUE(card->rotateLeftButton()->isEnabled());
    EXPECT_TRUE(results.empty());
}

TEST_F(ImagePickerTest, AFailedUploadReturnsToEditing) {
    backend.setAnswer("/file/upload", FakeAnswer::envelope(500, QStringLiteral("存储已满")));
    ImageCropCard* card = cropCardFor(file("a.png", encoded(filled({50, 50}, Qt::red), "PNG")));
    ASSERT_NE(card, nullptr);
    card->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !card->isProcessing(); }));
    EXPECT_EQ(ctx.toasts().errors(), (QStringList{QStringLiteral("存储已满"), pt::kUploadFailed}));
    EXPECT_TRUE(card->isOpen());
    EXPECT_TRUE(results.empty());
}

TEST_F(ImagePickerTest, ClosingTheCropperWhileItWorksDropsEvenASuccessfulUpload) {
    backend.setAnswer("/file/upload", FakeAnswer::ok("https://files.example/late.png").heldBack());
    ImageCropCard* card = cropCardFor(file("a.png", encoded(filled({50, 50}, Qt::red), "PNG")));
    ASSERT_NE(card, nullptr);
    card->confirm();
    ASSERT_TRUE(test::waitUntil([this] { return backend.heldCount() == 1; }));
    card->closeButton()->click(); // usable while processing
    EXPECT_EQ(host->topModal(), nullptr);
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([this] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
}

TEST_F(ImagePickerTest, TurningTheCropperTurnsTheUpload) {
    ImageCropCard* card =
        cropCardFor(file("wide.png", encoded(filled({300, 100}, Qt::red), "PNG")), {16.0 / 9, true, false});
    ASSERT_NE(card, nullptr);
    for (int i = 0; i < 4; ++i)
        card->rotateRightButton()->click();
    EXPECT_EQ(card->quarterTurns(), 0);
    card->rotateLeftButton()->click();
    EXPECT_EQ(card->quarterTurns(), 3);
    EXPECT_EQ(card->cropper()->turnedSize(), QSize(100, 300));
    const QRect selection = card->cropper()->selectionPixels();
    EXPECT_NEAR(double(selection.width()) / selection.height(), 16.0 / 9, 0.02);
    card->confirm();
    ASSERT_TRUE(test::waitUntil([this] { return !results.empty(); }));
    const QImage uploaded = QImage::fromData(uploadedPicture(backend.last(), "\x89PNG"), "PNG");
    EXPECT_EQ(uploaded.size(), selection.size());
}

TEST_F(ImagePickerTest, TheChoiceDialogLeadsToTheGifPathWhichUploadsTheBytesUnchanged) {
    // A 20 × 20 one-colour GIF (Qt writes no GIF of its own).
    const QByteArray gif(
        "GIF89a\x14\x00\x14\x00\x80\x00\x00\xff\xff\x00\x00\x00\x00,\x00\x00\x00\x00\x14\x00"
        "\x14\x00\x00\x02\x11\x84\x8f\xa9\xcb\xed\x0f\xa3\x9c\xb4\xda\x8b\xb3\xde\xbc\xfb\x00;",
        57);
    picker->answer = file("dance.gif", gif);
    start({});
    ImageChoiceCard* choice = top<ImageChoiceCard>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(host->topModal()->options().barrierColor.alpha(), 138);
    choice->gifCard()->tap();
    test::runTask(std::move(tasks.back())); // the choice dialog has closed
    ASSERT_TRUE(test::waitUntil([this] { return !results.empty(); }));
    EXPECT_EQ(picker->asked.value(0), ImagePickerDialog::gifExtensions());
    ASSERT_EQ(backend.count("/file/upload"), 1);
    EXPECT_TRUE(backend.last().body.contains(gif));
    EXPECT_EQ(results[0]["savePath"], "https://files.example/a.png");
    EXPECT_EQ(host->topModal(), nullptr); // the upload dialog is gone
}

TEST_F(ImagePickerTest, GifPathRefusals) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList toasts;
    };
    QByteArray big("GIF89a");
    big.append(QByteArray(FileApi::kMaxImageBytes, '\0'));
    const Case cases[] = {
        {"a PNG named .gif", encoded(filled({10, 10}, Qt::red), "PNG"), {pt::kGifUploadError + pt::kNotAGif}},
        {"over the upload limit", big, {texts::kUploadTooLarge, pt::kGifUploadFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.toasts().clear();
        picker->answer = file(QStringLiteral("x.gif"), c.bytes);
        start({});
        top<ImageChoiceCard>()->gifCard()->tap();
        ASSERT_TRUE(test::waitUntil([&] { return ctx.toasts().errors().size() == c.toasts.size(); }));
        EXPECT_EQ(ctx.toasts().errors(), c.toasts);
        EXPECT_TRUE(test::waitUntil([this] { return host->topModal() == nullptr; }));
    }
    EXPECT_EQ(backend.count("/file/upload"), 0);
    EXPECT_TRUE(results.empty());
}

TEST_F(ImagePickerTest, DismissingTheChoiceDialogEndsTheUse) {
    start({});
    ASSERT_NE(top<ImageChoiceCard>(), nullptr);
    host->topModal()->dismiss();
    test::runTask(std::move(tasks.back()));
    start({});
    top<ImageChoiceCard>()->closeButton()->click();
    test::runTask(std::move(tasks.back()));
    EXPECT_TRUE(picker->asked.isEmpty());
    EXPECT_EQ(host->topModal(), nullptr);
    EXPECT_TRUE(results.empty());
}

} // namespace
