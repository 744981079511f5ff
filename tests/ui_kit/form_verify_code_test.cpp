#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/texts.h"
#include "widgets/form/verify_code_input.h"

#include <QCoro/QCoroSignal>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

// Every step of one full countdown, as countdownChanged reports them: 60, 59, … 0.
std::vector<int> wholeCountdown() {
    std::vector<int> steps;
    for (int s = VerifyCodeInput::kCountdownSeconds; s >= 0; --s)
        steps.push_back(s);
    return steps;
}

// Lets a test decide when and how the host's send operation ends.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened(bool sent);
};

class VerifyCodeTest : public ::testing::Test {
protected:
    VerifyCodeTest() {
        input = std::make_unique<VerifyCodeInput>();
        input->setButtonText(QStringLiteral("获取验证码"));
        input->show();
        QObject::connect(input.get(), &VerifyCodeInput::countdownChanged, [this](int s) {
            seconds.push_back(s);
            labels << input->sendButtonLabel();
            buttonEnabled.push_back(input->sendButton()->isEnabled());
        });
    }
    // The host's operation: counts its runs and waits for the gate.
    void sendThroughGate() {
        input->setOnSendCode([this]() -> QCoro::Task<bool> {
            ++runs;
            const bool sent = co_await qCoro(&gate, &Gate::opened);
            co_return sent;
        });
    }

    test::TestContext ctx;
    std::unique_ptr<VerifyCodeInput> input;
    Gate gate;
    int runs = 0;
    std::vector<int> seconds;
    QStringList labels;
    std::vector<bool> buttonEnabled;
};

} // namespace

TEST_F(VerifyCodeTest, CountdownStartsOnlyAfterASuccessfulSend) {
    test::ManualClock& clock = ctx.clock();
    clock.holdSleeps();
    sendThroughGate();
    EXPECT_EQ(input->sendButtonLabel(), "获取验证码");
    EXPECT_EQ(input->lineEdit()->placeholderText(), form_texts::kCodeHint);
    input->sendButton()->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(input->isSendReady()); // nothing before the operation answers

    emit gate.opened(false); // refused (no phone number, SMS request failed)
    QCoreApplication::processEvents();
    EXPECT_TRUE(input->isSendReady());
    EXPECT_TRUE(input->sendButton()->isEnabled());
    EXPECT_TRUE(seconds.empty());

    input->pressSend();
    emit gate.opened(true);
    ASSERT_TRUE(test::waitUntil([&] { return !input->isSendReady(); })); // the clock is held: it stays
    EXPECT_EQ(input->countdown(), 60);
    input->pressSend(); // counting: nothing
    EXPECT_EQ(runs, 2);
    clock.advance(999ms);
    EXPECT_EQ(input->countdown(), 60);
    clock.advance(1ms);
    EXPECT_EQ(input->sendButtonLabel(), "59s");
    EXPECT_FALSE(input->sendButton()->isEnabled());
    clock.advance(58s);
    EXPECT_EQ(input->sendButtonLabel(), "1s");
    clock.advance(1s);
    EXPECT_TRUE(input->isSendReady());
    EXPECT_EQ(clock.pendingSleeps(), 0);

    EXPECT_EQ(seconds, wholeCountdown());
    ASSERT_EQ(labels.size(), 61);
    EXPECT_EQ(labels.front(), "60s"); // shown at once, before the first wait
    EXPECT_EQ(labels[1], "59s");
    EXPECT_EQ(labels[59], "1s");
    EXPECT_EQ(labels.back(), "获取验证码");
    EXPECT_FALSE(buttonEnabled.front());
    EXPECT_FALSE(buttonEnabled[59]);
    EXPECT_TRUE(buttonEnabled.back());
    EXPECT_EQ(clock.sleeps(), std::vector<std::chrono::milliseconds>(60, 1000ms));
}

TEST_F(VerifyCodeTest, ShortInjectedInterval) {
    input->setTickInterval(5ms);
    input->setOnSendCode([]() -> QCoro::Task<bool> { co_return true; });
    input->pressSend();
    EXPECT_EQ(input->countdown(), 60); // an operation that answers at once
    ASSERT_TRUE(test::waitUntil([&] { return input->isSendReady(); }));
    EXPECT_EQ(seconds.size(), 61u);
    EXPECT_EQ(ctx.clock().sleeps(), std::vector<std::chrono::milliseconds>(60, 5ms));
}

TEST_F(VerifyCodeTest, OperationThatNeverAnswersOrThrowsStartsNothing) {
    sendThroughGate();
    input->pressSend(); // the captcha was closed unsolved: the gate never opens
    QCoreApplication::processEvents();
    EXPECT_TRUE(input->isSendReady());

    test::DiagCapture diag;
    input->setOnSendCode([]() -> QCoro::Task<bool> {
        throw std::runtime_error("network down");
        co_return true;
    });
    input->pressSend();
    QCoreApplication::processEvents();
    EXPECT_TRUE(input->isSendReady());
    EXPECT_TRUE(diag.contains(form_texts::kSendCodeFailed));
}

TEST_F(VerifyCodeTest, SecondPressWhileSendingStartsASecondOperationAndOneCountdown) {
    test::ManualClock& clock = ctx.clock();
    clock.holdSleeps();
    sendThroughGate();
    input->pressSend();
    input->pressSend(); // still ready while the first runs
    EXPECT_EQ(runs, 2);
    emit gate.opened(true); // both succeed
    ASSERT_TRUE(test::waitUntil([&] { return clock.pendingSleeps() == 2; }));
    EXPECT_EQ(input->countdown(), 60);
    // The older chain ends at its next tick instead of counting along, which would run the
    // countdown twice as fast.
    clock.advance(1s);
    EXPECT_EQ(input->countdown(), 59);
    EXPECT_EQ(clock.pendingSleeps(), 1);
    clock.advance(59s);
    EXPECT_TRUE(input->isSendReady());
    EXPECT_EQ(clock.pendingSleeps(), 0);
    EXPECT_EQ(seconds, wholeCountdown());
}

TEST_F(VerifyCodeTest, RemovedDuringTheCountdownStopsCounting) {
    test::ManualClock& clock = ctx.clock();
    clock.holdSleeps();
    input->setOnSendCode([]() -> QCoro::Task<bool> { co_return true; });
    QObject::connect(input.get(), &VerifyCodeInput::countdownChanged, input.get(), [this](int s) {
        if (s == 55)
            input.release()->deleteLater();
    });
    input->pressSend();
    clock.advance(5s);
    ASSERT_FALSE(input);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The step that was waiting finds the control gone and ends without another wait.
    EXPECT_EQ(clock.pendingSleeps(), 1);
    clock.advance(1s);
    EXPECT_EQ(clock.pendingSleeps(), 0);
    EXPECT_EQ(clock.sleeps().size(), 6u);
    EXPECT_EQ(seconds.back(), 55);
}

TEST_F(VerifyCodeTest, EnterSubmitsTheText) {
    QSignalSpy submitted(input.get(), &VerifyCodeInput::submitted);
    QTest::keyClicks(input->lineEdit(), QStringLiteral("12ab")); // any character may be typed
    QTest::keyClick(input->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toString(), "12ab");
    EXPECT_EQ(input->text(), "12ab");
}

#include "form_verify_code_test.moc"
