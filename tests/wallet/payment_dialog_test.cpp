#include "wallet/wallet_fixture.h"

#include "support/diag_capture.h"
#include "widgets/dialogs/countdown_text.h"
#include "widgets/dialogs/qr_code_view.h"
#include "widgets/dialogs/qr_countdown.h"
#include "widgets/form/app_button.h"

using namespace orvo;
using test::qrCode;

namespace {

const QString kLinkA = QStringLiteral("http://127.0.0.1:18080/dev/pay/recharge/RA1");
const QString kLinkB = QStringLiteral("http://127.0.0.1:18080/dev/pay/recharge/RB2");

class PaymentDialogTest : public test::WalletFixture {
protected:
    PaymentDialogOptions options(bool allowBalance = false) {
        PaymentDialogOptions o;
        o.amount = QStringLiteral("39.9");
        o.allowBalance = allowBalance;
        o.onSuccess = [this] { ++successes; };
        return o;
    }
    int successes = 0;
};

TEST(QrCountdownTest, CountsDownAndOrdersOnTheTickAfterZero) {
    const struct {
        int period;
        int shown; // the first value shown
    } cases[] = {{5, 5}, {1, 1}, {0, 60}, {-1, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        QrCountdown countdown;
        countdown.start(c.period, c.period);
        QList<int> shown{countdown.seconds()};
        int ticks = 0;
        while (!countdown.tick()) {
            shown << countdown.seconds();
            ASSERT_LT(++ticks, 100);
        }
        EXPECT_EQ(shown.front(), c.shown);
        EXPECT_EQ(shown.back(), 0);
        EXPECT_EQ(shown.size(), c.shown + 1);    // N, N-1, ..., 0: the new order one tick after 0
        EXPECT_EQ(countdown.seconds(), c.shown); // and again from the period
    }
}

TEST_F(PaymentDialogTest, TheFirstOrderIsWechatAlsoWithBalanceOffered) {
    for (bool allowBalance : {false, true}) {
        SCOPED_TRACE(allowBalance);
        PaymentDialog* dialog = openDialog(options(allowBalance));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(orders.payTypes().back(), PaymentDialog::kWechat);
        EXPECT_EQ(dialog->view(), PaymentDialog::View::Loading);
        EXPECT_EQ(dialog->payTypes().contains(PaymentDialog::kBalance), allowBalance);
        dialog->closeDialog();
    }
}

TEST_F(PaymentDialogTest, OnlyTheLatestRequestCountsWhateverOrderTheAnswersArriveIn) {
    PaymentDialog* dialog = openDialog(options());
    dialog->selectPayType(PaymentDialog::kAlipay);
    dialog->selectPayType(PaymentDialog::kWechat);
    ASSERT_EQ(orders.payTypes(), (QStringList{"WeChat", "Alipay", "WeChat"}));
    // The last WeChat answer first, then the older ones: those are dropped.
    orders.answer(2, qrCode(kLinkB, "RB2"));
    ASSERT_TRUE(test::waitUntil([&] { return orders.released() == 1; }));
    orders.answer(1, qrCode(kLinkA, "RA1"));
    orders.answer(0, qrCode(kLinkA, "RA0"));
    ASSERT_TRUE(test::waitUntil([&] { return orders.released() == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Qr);
    ASSERT_TRUE(dialog->qrCode());
    EXPECT_EQ(dialog->qrCode()->orderNo, "RB2");
    EXPECT_EQ(dialog->qrView()->accessibleName(), "微信支付二维码");

    // Tapping the selected option orders nothing.
    dialog->selectPayType(PaymentDialog::kWechat);
    EXPECT_EQ(orders.count(), 3);
}

TEST_F(PaymentDialogTest, FailuresEmptyCodesAndUnencodableTextsShowTheErrorView) {
    PaymentDialog* dialog = openDialog(options());
    orders.fail(0);
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoadingQr(); }));
    EXPECT_EQ(dialog->view(), PaymentDialog::View::QrError);
    EXPECT_FALSE(dialog->countdown()->isRunning());

    dialog->refreshQRCode(); // "点击刷新"
    orders.answer(1, qrCode(QString(), "R1"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoadingQr(); }));
    EXPECT_EQ(dialog->view(), PaymentDialog::View::QrError);

    dialog->refreshQRCode();
    orders.answer(2, qrCode(QString(4000, QLatin1Char('a')), "R2")); // beyond the largest symbol
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoadingQr(); }));
    EXPECT_EQ(dialog->view(), PaymentDialog::View::QrError);

    dialog->refreshQRCode();
    orders.answer(3, std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoadingQr(); }));
    EXPECT_EQ(dialog->view(), PaymentDialog::View::QrError);
    EXPECT_EQ(orders.count(), 4); // no automatic retry
}

TEST_F(PaymentDialogTest, TheCountdownOrdersAgainAndAZeroPeriodCountsAsSixty) {
    PaymentDialog* dialog = openDialog(options());
    dialog->countdown()->setInterval(std::chrono::milliseconds(1));
    orders.answer(0, qrCode(kLinkA, "R0", 1));
    ASSERT_TRUE(test::waitUntil([&] { return orders.count() == 2; }));
    EXPECT_EQ(orders.payTypes().back(), PaymentDialog::kWechat);
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Loading);

    dialog->countdown()->setInterval(std::chrono::hours(1));
    orders.answer(1, qrCode(kLinkA, "R1", 0));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->view() == PaymentDialog::View::Qr; }));
    EXPECT_EQ(dialog->countdown()->seconds(), 60);
    EXPECT_EQ(dialog->countdown()->text(), "二维码剩余60秒刷新");
    EXPECT_TRUE(dialog->countdown()->isRunning());
}

TEST_F(PaymentDialogTest, AnAnswerAfterCloseIsDroppedAndNoListenerStays) {
    PaymentDialog* dialog = openDialog(options());
    EXPECT_EQ(ws->listenerCount(QStringLiteral("pay_notice")), 1);
    QPointer<PaymentDialog> alive(dialog);
    dialog->closeDialog();
    EXPECT_EQ(ws->listenerCount(QStringLiteral("pay_notice")), 0);
    orders.answer(0, qrCode(kLinkA, "R0"));
    ASSERT_TRUE(test::waitUntil([&] { return orders.released() == 1; }));
    QCoreApplication::processEvents();
    if (alive) {
        EXPECT_FALSE(alive->qrCode().has_value());
    }
    EXPECT_TRUE(test::waitUntil([&] { return dialogClosed(); }));
    EXPECT_EQ(successes, 0);
}

TEST_F(PaymentDialogTest, PayNoticesThroughThePushSocket) {
    connectPush();
    const struct {
        const char* name;
        Json body;
        bool paid;
        const char* amount; // shown on the success view
        bool otherOrderLine;
    } cases[] = {
        {"ok with the current order", {{"state", "ok"}, {"orderNo", "R2"}}, true, "100", false},
        {"ok with an earlier order of this dialog",
         {{"state", "ok"}, {"orderNo", "R1"}},
         true,
         "39.9",
         false},
        {"ok with another order", {{"state", "ok"}, {"orderNo", "X9"}}, false, "", true},
        {"ok without an order number", {{"state", "ok"}}, true, "100", false},
        {"another state", {{"state", "fail"}, {"orderNo", "R2"}}, false, "", false},
        {"no state", {{"orderNo", "R2"}}, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentDialog* dialog = openDialog(options());
        const int first = orders.count() - 1;
        orders.answer(first, qrCode(kLinkA, "R1"));
        ASSERT_TRUE(test::waitUntil([&] { return dialog->view() == PaymentDialog::View::Qr; }));
        dialog->updateAmount(QStringLiteral("100"));
        EXPECT_EQ(dialog->amount(), "100");
        orders.answer(first + 1, qrCode(kLinkB, "R2"));
        ASSERT_TRUE(test::waitUntil([&] { return dialog->qrCode() && dialog->qrCode()->orderNo == "R2"; }));

        test::DiagCapture diags;
        pushNotice(c.body);
        EXPECT_EQ(dialog->isPaid(), c.paid);
        EXPECT_EQ(diags.contains(QStringLiteral("其他订单")), c.otherOrderLine);
        for (const QString& line : diags.lines())
            EXPECT_FALSE(line.contains(QStringLiteral("X9"))) << line.toStdString();
        if (c.paid) {
            EXPECT_EQ(dialog->view(), PaymentDialog::View::Success);
            EXPECT_EQ(dialog->paidAmount(), QString::fromUtf8(c.amount));
            EXPECT_FALSE(dialog->countdown()->isRunning());
            dialog->refreshQRCode(); // paid is final: no further order
            EXPECT_EQ(orders.count(), first + 2);
            const int before = successes;
            dialog->confirmSuccess();
            EXPECT_EQ(successes, before + 1);
        } else {
            EXPECT_EQ(dialog->view(), PaymentDialog::View::Qr);
            dialog->closeDialog();
        }
        EXPECT_EQ(ws->listenerCount(QStringLiteral("pay_notice")), 0);
    }
}

TEST_F(PaymentDialogTest, PaidWhileRequestingAndWhilePaying) {
    connectPush();
    // While an order request runs.
    PaymentDialog* dialog = openDialog(options());
    pushNotice(Json{{"state", "ok"}});
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Success);
    orders.answer(0, qrCode(kLinkA, "R0"));
    ASSERT_TRUE(test::waitUntil([&] { return orders.released() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Success);
    dialog->closeDialog(); // closing the paid dialog another way does not call onSuccess
    EXPECT_EQ(successes, 0);

    // While a balance payment runs; its return proves nothing.
    PaymentDialogOptions o = options(true);
    QTimer payGate;
    QStringList paid;
    o.balancePay = [&](QString orderNo, QString code) -> QCoro::Task<> {
        paid << orderNo << code;
        payGate.start(std::chrono::hours(1));
        co_await payGate;
    };
    dialog = openDialog(o);
    dialog->selectPayType(PaymentDialog::kBalance);
    orders.answer(orders.count() - 1, qrCode(QString(), "RBAL"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoadingQr(); }));
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Balance);
    EXPECT_TRUE(dialog->payButton()->isVisible());
    dialog->pay();
    EXPECT_TRUE(dialog->isPaying());
    EXPECT_TRUE(dialog->payButton()->isLoading());
    EXPECT_EQ(paid, (QStringList{"RBAL", ""})); // an empty code goes out as it is
    pushNotice(Json{{"state", "ok"}, {"orderNo", "RBAL"}});
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Success);
    EXPECT_EQ(dialog->paidAmount(), "39.9");
    payGate.start(0);
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isPaying(); }));
    EXPECT_EQ(dialog->view(), PaymentDialog::View::Success);
    dialog->confirmSuccess();
    EXPECT_EQ(successes, 1);
}

TEST_F(PaymentDialogTest, BalanceRowsAreComputedOnTheTexts) {
    const struct {
        const char* balance;
        const char* amount;
        const char* deduction;
        const char* remaining;
    } cases[] = {
        {"100.00", "39.9", "-39.90", "60.10"},
        {"10", "39.9", "-39.90", "-29.90"},
        {"100.00", "--", "-0.00", "100.00"},
        {"0.1", "0.2", "-0.20", "-0.10"}, // a double would leave -0.1000000000000000055…
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        backend.setAnswer(QStringLiteral("/userProperty/getProperty"),
                          test::FakeAnswer::ok(Json{{"balance", c.balance}, {"phone", "13800001234"}}));
        PaymentDialogOptions o = options(true);
        o.amount = QString::fromUtf8(c.amount);
        PaymentDialog* dialog = openDialog(o);
        ASSERT_TRUE(test::waitUntil([&] { return dialog->remainingText() != "--"; }));
        EXPECT_EQ(dialog->balanceText(), c.balance);
        EXPECT_EQ(dialog->deductionText(), c.deduction);
        EXPECT_EQ(dialog->remainingText(), c.remaining);
        EXPECT_EQ(dialog->phoneText(), "138****1234");
        dialog->selectPayType(PaymentDialog::kBalance);
        orders.answer(orders.count() - 1, std::nullopt);
        ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoadingQr(); }));
        EXPECT_EQ(dialog->view(), PaymentDialog::View::Balance);
        EXPECT_TRUE(dialog->payButton()->isActive()); // also when the balance falls short
        dialog->closeDialog();
    }
}

TEST_F(PaymentDialogTest, AFailedBalanceFetchKeepsThePlaceholders) {
    backend.setAnswer(QStringLiteral("/userProperty/getProperty"),
                      test::FakeAnswer::envelope(500, "服务繁忙"));
    PaymentDialog* dialog = openDialog(options(true));
    ASSERT_TRUE(
        test::waitUntil([&] { return backend.count(QStringLiteral("/userProperty/getProperty")) == 1; }));
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(dialog->balanceText(), "--");
    EXPECT_EQ(dialog->remainingText(), "--");
    EXPECT_EQ(dialog->phoneText(), "--");
}

TEST_F(PaymentDialogTest, DiagnosticsNeverHoldTheCodeOrTheOrderNumber) {
    test::DiagCapture diags;
    PaymentDialog* dialog = openDialog(options());
    orders.answer(0, qrCode(kLinkA, "RSECRET1"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->view() == PaymentDialog::View::Qr; }));
    EXPECT_TRUE(diags.contains(QStringLiteral("PaymentQRCode(qrCode: [有效二维码], refreshSecond: 60)")));
    for (const QString& line : diags.lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("RSECRET1"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("127.0.0.1"))) << line.toStdString();
    }
}

} // namespace
