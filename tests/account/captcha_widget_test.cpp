// The slider captcha widget against the fake backend: what a drag sends, when the token reaches
// the caller, and what closing or a failing backend does.
#include "account/login_fixture.h"
#include "api/captcha/captcha_api.h"
#include "models/captcha/captcha_slider.h"
#include "support/state_recorder.h"
#include "widgets/captcha/block_puzzle_captcha.h"
#include "widgets/overlay/modal_layer.h"

#include <algorithm>

using namespace orvo;
using namespace orvo::test;

namespace {

class CaptchaWidgetTest : public AccountUiFixture {
protected:
    // A captcha shown in its own window, its first puzzle loaded.
    std::unique_ptr<BlockPuzzleCaptcha> shownCaptcha() {
        auto w = std::make_unique<BlockPuzzleCaptcha>(captchaApi, [this](const QString& t) { tokens << t; });
        w->show();
        EXPECT_TRUE(waitUntil([&] { return w->hasToken(); }));
        return w;
    }
    // Drags the knob from its centre by `dx` and lets go.
    void drag(BlockPuzzleCaptcha* w, qreal dx) {
        const QPointF start = w->knobRect().center();
        press(w, start);
        moveTo(w, start + QPointF(dx / 2, 3));
        moveTo(w, start + QPointF(dx, -4)); // vertical wobble does not matter
        release(w, start + QPointF(dx, 0));
    }
    Json lastCheck() {
        EXPECT_TRUE(waitUntil([&] { return requests("/captcha/check") > 0; }));
        return backend.requestsTo("/captcha/check").back().json();
    }

    CaptchaApi captchaApi{*api};
    QStringList tokens;
};

// What the result line and the knob show, and how many tokens reached the caller, at one moment.
struct Seen {
    bool line;
    bool green;
    BlockPuzzleCaptcha::KnobIcon icon;
    qsizetype tokens;
    bool operator==(const Seen&) const = default;
};

} // namespace

TEST_F(CaptchaWidgetTest, DragSendsThePiecePositionOfTheKnob) {
    struct Case {
        qreal dx;
        const char* pointJson;
        double sliderX;
    } cases[] = {
        {177.5, R"({"x":170.0,"y":5})", 177.5}, // half way: half of 340
        {0, R"({"x":0.0,"y":5})", 0},           // released without moving
        {900, R"({"x":340.0,"y":5})", 355},     // past the right end
        {-300, R"({"x":0.0,"y":5})", 0},        // past the left end
    };
    backend.setAnswer("/captcha/get", captchaAnswer("tok-1"));
    backend.setAnswer("/captcha/check", checkAnswer(false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        backend.clearLog();
        auto w = shownCaptcha();
        drag(w.get(), c.dx);
        EXPECT_DOUBLE_EQ(w->sliderX(), c.sliderX);
        EXPECT_DOUBLE_EQ(w->pieceX(), CaptchaSlider::pieceXForSlider(c.sliderX));
        const Json body = lastCheck();
        EXPECT_EQ(body["pointJson"], c.pointJson);
        EXPECT_EQ(body["token"], "tok-1");
        EXPECT_EQ(body["captchaType"], "blockPuzzle");
    }
    EXPECT_EQ(requests("/captcha/check"), 1);
}

TEST_F(CaptchaWidgetTest, KnobAndFillFollowTheDrag) {
    backend.setAnswer("/captcha/get", captchaAnswer("tok-1"));
    auto w = shownCaptcha();
    EXPECT_EQ(w->knobColor(), QColor(Qt::white));
    const QPointF start = w->knobRect().center();
    // A press beside the knob does not grab it.
    press(w.get(), start + QPointF(60, 0));
    moveTo(w.get(), start + QPointF(120, 0));
    release(w.get(), start + QPointF(120, 0));
    EXPECT_EQ(w->sliderX(), 0);
    EXPECT_FALSE(w->isCheckPending());
    press(w.get(), start);
    moveTo(w.get(), start + QPointF(337.24, 0));
    EXPECT_FALSE(w->fillRightRounded());
    EXPECT_DOUBLE_EQ(w->fillRect().width(), 337.24 + 22.5);
    EXPECT_NE(w->knobColor(), QColor(Qt::white)); // the piece moved: secondary colour
    moveTo(w.get(), start + QPointF(337.25, 0));
    EXPECT_TRUE(w->fillRightRounded());
    release(w.get(), start + QPointF(337.25, 0));
    EXPECT_EQ(w->knobIcon(), BlockPuzzleCaptcha::KnobIcon::Arrow);
}

TEST_F(CaptchaWidgetTest, AcceptedPositionHandsTheTokenOverOnceAfterTheResultLine) {
    backend.setAnswer("/captcha/get", captchaAnswer("tok-ok"));
    backend.setAnswer("/captcha/check", checkAnswer(true));
    auto w = shownCaptcha();
    QVariant closedWith;
    QObject::connect(w.get(), &BlockPuzzleCaptcha::closeRequested,
                     [&](const QVariant& r) { closedWith = r; });
    // The line shows for a few milliseconds: what it showed is recorded, not polled.
    test::StateRecorder<Seen> seen([&] {
        return Seen{w->resultLineShown(), w->resultLineGreen(), w->knobIcon(), tokens.size()};
    });
    drag(w.get(), 120);
    ASSERT_TRUE(waitUntil([&] { return !tokens.isEmpty(); }));
    const std::vector<Seen>& states = seen.values();
    const auto line =
        std::find(states.begin(), states.end(), Seen{true, true, BlockPuzzleCaptcha::KnobIcon::Check, 0});
    ASSERT_NE(line, states.end()) << "no green line with a check on the knob before the token";
    // Not before the line has run back.
    const auto handed =
        std::find_if(states.begin(), states.end(), [](const Seen& x) { return x.tokens > 0; });
    EXPECT_GT(handed, line);
    EXPECT_TRUE(std::none_of(handed, states.end(), [](const Seen& x) { return x.line; }));
    EXPECT_EQ(tokens, QStringList{"tok-ok"});
    EXPECT_EQ(closedWith.toString(), "tok-ok");
    EXPECT_FALSE(w->resultLineShown());
    // Further drags do nothing: the captcha is solved and checking.
    drag(w.get(), 50);
    EXPECT_EQ(requests("/captcha/check"), 1);
    EXPECT_EQ(tokens.size(), 1);
}

TEST_F(CaptchaWidgetTest, RefusedOrFailedCheckShowsRedThenLoadsANewPuzzle) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        bool errorToast;
    } cases[] = {
        {"refused", checkAnswer(false), false},
        {"result not the JSON true", FakeAnswer::ok(Json{{"result", "true"}}), false},
        {"no object", FakeAnswer::okWithoutBody(), false},
        {"request failed", FakeAnswer::envelope(500, "验证码已失效"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        ctx.toasts().clear();
        backend.setAnswer("/captcha/get", captchaAnswer("tok-x"));
        backend.setAnswer("/captcha/check", c.answer);
        auto w = shownCaptcha();
        test::StateRecorder<Seen> seen([&] {
            return Seen{w->resultLineShown(), w->resultLineGreen(), w->knobIcon(), tokens.size()};
        });
        drag(w.get(), 60);
        ASSERT_TRUE(waitUntil([&] { return requests("/captcha/get") == 2 && w->hasToken(); }));
        const std::vector<Seen>& states = seen.values();
        EXPECT_NE(std::find(states.begin(), states.end(),
                            Seen{true, false, BlockPuzzleCaptcha::KnobIcon::Cross, 0}),
                  states.end())
            << "no red line with a cross on the knob";
        EXPECT_EQ(w->sliderX(), 0);
        EXPECT_FALSE(w->isChecking());
        EXPECT_EQ(w->knobIcon(), BlockPuzzleCaptcha::KnobIcon::Arrow);
        EXPECT_EQ(requests("/captcha/check"), 1);
        EXPECT_EQ(!ctx.toasts().errors().isEmpty(), c.errorToast);
        EXPECT_TRUE(tokens.isEmpty());
    }
}

TEST_F(CaptchaWidgetTest, WhileTheResultShowsTheKnobCannotBeMoved) {
    // The line holds for an hour: the state stays until the test ends.
    ctx->provide<CaptchaTimings>(std::make_unique<CaptchaTimings>(
        CaptchaTimings{std::chrono::milliseconds(1), std::chrono::milliseconds(10), std::chrono::hours(1)}));
    backend.setAnswer("/captcha/get", captchaAnswer("tok-x"));
    backend.setAnswer("/captcha/check", checkAnswer(false));
    auto w = shownCaptcha();
    drag(w.get(), 60);
    ASSERT_TRUE(waitUntil([&] { return w->resultLineShown(); }));
    const double stuck = w->sliderX();
    drag(w.get(), 100);
    EXPECT_DOUBLE_EQ(w->sliderX(), stuck);
    EXPECT_EQ(requests("/captcha/check"), 1);
}

TEST_F(CaptchaWidgetTest, ClosingWhileACheckRunsGivesNoToken) {
    backend.setAnswer("/captcha/get", captchaAnswer("tok-late"));
    backend.setAnswer("/captcha/check", checkAnswer(true).heldBack());
    auto w = shownCaptcha();
    bool closed = false;
    QObject::connect(w.get(), &BlockPuzzleCaptcha::closeRequested, [&](const QVariant& r) {
        closed = true;
        EXPECT_FALSE(r.isValid());
    });
    drag(w.get(), 100);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    ASSERT_TRUE(w->isChecking());
    click(w.get(), BlockPuzzleCaptcha::closeButtonRect().center());
    EXPECT_TRUE(closed);
    // The backend accepts the position now; nothing reaches the caller, and no line runs.
    test::StateRecorder<bool> line([&] { return w->resultLineShown(); });
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    EXPECT_TRUE(tokens.isEmpty());
    EXPECT_EQ(line.values(), std::vector<bool>{false});
}

TEST_F(CaptchaWidgetTest, CaptchaServerDownKeepsTheLoadingRingAndNeverChecks) {
    backend.setAnswer("/captcha/get", FakeAnswer::raw(502, "text/plain", "bad gateway"));
    auto w = std::make_unique<BlockPuzzleCaptcha>(captchaApi, [this](const QString& t) { tokens << t; });
    w->show();
    ASSERT_TRUE(waitUntil([&] { return requests("/captcha/get") >= 1 && !ctx.toasts().errors().isEmpty(); }));
    EXPECT_FALSE(w->hasToken());
    EXPECT_FALSE(w->hasBackground());
    // Refresh tries again.
    const int before = requests("/captcha/get");
    click(w.get(), BlockPuzzleCaptcha::refreshButtonRect().center());
    ASSERT_TRUE(waitUntil([&] { return requests("/captcha/get") > before; }));
    // Undecodable pictures leave the images empty but keep the token.
    backend.setAnswer(
        "/captcha/get",
        FakeAnswer::ok(Json{{"originalImageBase64", "%%%"}, {"jigsawImageBase64", nullptr}, {"token", "t"}}));
    click(w.get(), BlockPuzzleCaptcha::refreshButtonRect().center());
    ASSERT_TRUE(waitUntil([&] { return w->hasToken(); }));
    EXPECT_FALSE(w->hasBackground());
    EXPECT_FALSE(w->hasPiece());
    EXPECT_TRUE(tokens.isEmpty());
}

TEST_F(CaptchaWidgetTest, ModalFormCompletesWithTheTokenOrNothing) {
    backend.setAnswer("/captcha/get", captchaAnswer("tok-modal"));
    backend.setAnswer("/captcha/check", checkAnswer(true));

    // Closed by a tap outside: nothing.
    std::optional<std::optional<QString>> result;
    auto waitFor = [&]() -> QCoro::Task<> { result = co_await solveBlockPuzzleCaptcha(page.get()); };
    auto running = waitFor();
    ASSERT_TRUE(waitUntil([&] { return host->topModal() != nullptr; }));
    auto* card = qobject_cast<BlockPuzzleCaptcha*>(host->topModal()->card());
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(waitUntil([&] { return card->hasToken(); }));
    click(host->topModal(), QPointF(5, 5));
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->has_value());

    // Solved: the token.
    result.reset();
    auto again = waitFor();
    ASSERT_TRUE(waitUntil([&] { return host->topModal() != nullptr; }));
    card = qobject_cast<BlockPuzzleCaptcha*>(host->topModal()->card());
    ASSERT_TRUE(waitUntil([&] { return card->hasToken(); }));
    drag(card, 150);
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->value_or(""), "tok-modal");
    EXPECT_TRUE(waitUntil([&] { return host->topModal() == nullptr; }));
}
