#include "models/captcha/block_puzzle_captcha_data.h"
#include "models/captcha/captcha_check_result.h"
#include "models/captcha/captcha_point.h"
#include "models/captcha/captcha_slider.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(Captcha, PointJsonKeepsTheFractionOfX) {
    struct Case {
        double x;
        const char* json;
    } cases[] = {
        {170.0, R"({"x":170.0,"y":5})"},
        {0.0, R"({"x":0.0,"y":5})"},
        {-0.0, R"({"x":0.0,"y":5})"},
        {340.0, R"({"x":340.0,"y":5})"},
        {123.456, R"({"x":123.456,"y":5})"},
        {0.1 + 0.2, R"({"x":0.30000000000000004,"y":5})"}, // shortest text that reads back the same
        {1e-7, R"({"x":0.0000001,"y":5})"},                // never in exponent form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const QString text = CaptchaPoint{c.x}.pointJson();
        EXPECT_EQ(text, c.json);
        // It is valid JSON whose x is a real number.
        const Json parsed = parseJson(text);
        EXPECT_TRUE(parsed["x"].is_number_float());
        EXPECT_TRUE(parsed["y"].is_number_integer());
    }
}

TEST(Captcha, SliderMapsToPiecePositionWithinBounds) {
    struct Case {
        double pointerX;
        double dragOffset;
        double sliderX;
        double pieceX;
    } cases[] = {
        {177.5 + 10, 10, 177.5, 170.0}, // half way: half of 340
        {500, 10, 355, 340},            // past the right end
        {-40, 10, 0, 0},                // past the left end
        {10, 10, 0, 0},                 // released without moving
        {365, 10, 355, 340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointerX);
        const double slider = CaptchaSlider::sliderXForDrag(c.pointerX, c.dragOffset);
        EXPECT_DOUBLE_EQ(slider, c.sliderX);
        EXPECT_DOUBLE_EQ(CaptchaSlider::pieceXForSlider(slider), c.pieceX);
        EXPECT_DOUBLE_EQ(CaptchaSlider::sliderXForPiece(c.pieceX), c.sliderX);
    }
    EXPECT_EQ(CaptchaPoint{CaptchaSlider::pieceXForSlider(177.5)}.pointJson(), R"({"x":170.0,"y":5})");
    EXPECT_EQ(CaptchaSlider::sliderXForPiece(10, 60, 60), 0.0); // picture not wider than the piece
    EXPECT_EQ(CaptchaSlider::fillWidth(0), 22.5);
    EXPECT_TRUE(CaptchaSlider::fillRightRounded(337.25));
    EXPECT_FALSE(CaptchaSlider::fillRightRounded(337.24));
}

TEST(Captcha, OnlyTheBackendsTrueCountsAsSolved) {
    struct Case {
        const char* body;
        bool accepted;
    } cases[] = {
        {R"({"result":true})", true},
        {R"({"result":false})", false},
        {R"({"result":"true"})", false},
        {R"({"result":1})", false},
        {R"({})", false},
        {R"({"result":null})", false},
        {"true", false},
        /* no body */ {"[]", false},
        {R"("ok")", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptchaCheckResult::accepted(parseJson(QByteArray(c.body))), c.accepted) << c.body;
}

TEST(Captcha, AnswerReadingAndImageDecoding) {
    const auto d = BlockPuzzleCaptchaData::fromJson(
        parseJson(QByteArray(R"({"originalImageBase64":"aGVsbG8=","jigsawImageBase64":null})")));
    EXPECT_EQ(d.token, "");
    EXPECT_EQ(d.jigsawImageBase64, "");
    EXPECT_EQ(d.backgroundImage(), QByteArray("hello"));
    EXPECT_FALSE(d.pieceImage().has_value());
    EXPECT_FALSE(BlockPuzzleCaptchaData::decodeImage("not base64 !!").has_value());

    EXPECT_THROW(BlockPuzzleCaptchaData::fromJson(parseJson(QByteArray(R"({"token":5})"))), JsonError);
    EXPECT_THROW(BlockPuzzleCaptchaData::fromJson(Json(true)), JsonError);
}
