#include "wallet/wallet_fixture.h"

#include "foundation/navigator.h"
#include "pages/store/recharge_card.h"
#include "pages/store/recharge_options_widget.h"
#include "pages/store/store_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariantMap>

using namespace orvo;

namespace {

class RecordingNavigator : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return QStringLiteral("/store"); }
    void go(const QString& location, const QVariant& extra = {}) override {
        visits.append({location, extra});
    }
    QList<QPair<QString, QVariant>> visits;
};

class StorePageTest : public test::WalletFixture {
protected:
    StorePageTest() {
        backend.setHandler(QStringLiteral("/userProperty/balanceRecharge"), [this](const test::FakeRequest&) {
            const QString orderNo = QStringLiteral("R%1").arg(++orderCount);
            return test::FakeAnswer::ok(Json{{"qrCode", "http://127.0.0.1:1/dev/pay/recharge/" + orderNo},
                                             {"refreshSecond", 60},
                                             {"orderNo", orderNo}});
        });
    }
    StorePage* showStore(QVariant extra = {}) {
        auto* page = new StorePage(std::move(extra));
        window->layout()->addWidget(page);
        page->show();
        return page;
    }
    // Opens the top-up and waits for its first order; the amount options' pause is shortened.
    RechargeOptionsWidget* openRecharge(StorePage* page) {
        page->openRecharge();
        dialog = topDialog();
        EXPECT_NE(dialog, nullptr);
        auto* options = dialog ? dialog->findChild<RechargeOptionsWidget*>() : nullptr;
        EXPECT_NE(options, nullptr);
        if (options)
            options->setDebounceInterval(std::chrono::milliseconds(20));
        EXPECT_TRUE(waitUntil([&] { return recharges() == 1; }));
        return options;
    }
    int recharges() const { return backend.count(QStringLiteral("/userProperty/balanceRecharge")); }
    QString lastBody() const {
        return dumpJsonText(backend.requestsTo("/userProperty/balanceRecharge").back().json());
    }
    static bool waitUntil(std::function<bool()> p) { return test::waitUntil(std::move(p)); }

    PaymentDialog* dialog = nullptr;
    int orderCount = 0;
};

TEST_F(StorePageTest, TheBalanceIsFetchedAndAFailureKeepsTheLastText) {
    backend.setAnswer(QStringLiteral("/userProperty/getProperty"),
                      test::FakeAnswer::ok(Json{{"balance", "1234.5"}}));
    StorePage* page = showStore();
    EXPECT_EQ(page->balance(), "--");
    ASSERT_TRUE(waitUntil([&] { return page->balance() == "1234.5"; }));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("StorePage.balance"))->text(), "1,234.5");

    backend.setAnswer(QStringLiteral("/userProperty/getProperty"),
                      test::FakeAnswer::envelope(500, "服务繁忙"));
    StorePage* failing = showStore();
    ASSERT_TRUE(waitUntil([&] { return backend.count(QStringLiteral("/userProperty/getProperty")) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(failing->balance(), "--");
    EXPECT_EQ(failing->balanceLabelText(), "--");
}

TEST_F(StorePageTest, TheTopUpStartsAtTenWithAWechatOrder) {
    StorePage* page = showStore();
    RechargeOptionsWidget* options = openRecharge(page);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(dialog->amount(), "10");
    EXPECT_FALSE(dialog->payTypes().contains(PaymentDialog::kBalance));
    EXPECT_TRUE(options->presetCard(10)->isSelected());
    EXPECT_EQ(lastBody(), R"({"rechargeAmount":10,"payType":"WeChat"})");

    // A preset orders at once; the order reads the amount at the moment of the call.
    options->selectPreset(30);
    ASSERT_TRUE(waitUntil([&] { return recharges() == 2; }));
    EXPECT_EQ(lastBody(), R"({"rechargeAmount":30,"payType":"WeChat"})");
    EXPECT_EQ(dialog->amount(), "30");
    dialog->selectPayType(PaymentDialog::kAlipay);
    ASSERT_TRUE(waitUntil([&] { return recharges() == 3; }));
    EXPECT_EQ(lastBody(), R"({"rechargeAmount":30,"payType":"Alipay"})");
    options->selectPreset(30); // the selected card does nothing
    EXPECT_EQ(recharges(), 3);

    // Each top-up starts again at 10.
    dialog->closeDialog();
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    page->openRecharge();
    ASSERT_TRUE(waitUntil([&] { return recharges() == 4; }));
    EXPECT_EQ(lastBody(), R"({"rechargeAmount":10,"payType":"WeChat"})");
}

TEST_F(StorePageTest, TypedAmountsAreSentAsTheNumberTheTextReads) {
    const struct {
        const char* typed;
        const char* field; // what the field keeps
        const char* sent;  // null: nothing is reported
        const char* shown;
    } cases[] = {
        {"50", "50", "50", "50"},   {"50.5", "50.5", "50.5", "50.5"}, {"50.", "50.", "50.0", "50.0"},
        {".5", ".5", "0.5", "0.5"}, {"1.2.3", "1.2.3", nullptr, ""},  {".", ".", nullptr, ""},
        {"a5b", "5", "5", "5"},     {"105", "105", "105", "105"},
    };
    StorePage* page = showStore();
    RechargeOptionsWidget* options = openRecharge(page);
    ASSERT_NE(options, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int start = recharges();
        options->selectPreset(800);
        ASSERT_TRUE(waitUntil([&] { return recharges() == start + 1; }));
        EXPECT_EQ(dialog->amount(), "800");
        const int before = recharges();
        options->selectCustom();
        EXPECT_TRUE(options->customCard()->isSelected());
        EXPECT_EQ(recharges(), before); // choosing the custom card reports nothing
        options->onCustomInputChanged(QString::fromUtf8(c.typed));
        EXPECT_EQ(options->customText(), c.field);
        EXPECT_EQ(options->customCard()->field()->text(), c.field);
        ASSERT_TRUE(waitUntil([&] { return !options->isReportPending(); }));
        if (c.sent) {
            ASSERT_TRUE(waitUntil([&] { return recharges() == before + 1; }));
            const Json body = backend.requestsTo("/userProperty/balanceRecharge").back().json();
            EXPECT_EQ(dumpJson(body.at("rechargeAmount")), c.sent);
            EXPECT_EQ(dialog->amount(), c.shown);
            EXPECT_EQ(page->rechargeAmount().toText(), c.shown);
        } else {
            EXPECT_EQ(recharges(), before);
            EXPECT_EQ(dialog->amount(), "800"); // the dialog keeps its last amount
            EXPECT_TRUE(options->customCard()->isSelected());
        }
    }
}

TEST_F(StorePageTest, CustomModeKeepsTypingThroughPresetsAndReportsOnceAfterThePause) {
    StorePage* page = showStore();
    RechargeOptionsWidget* options = openRecharge(page);
    ASSERT_NE(options, nullptr);
    options->setDebounceInterval(std::chrono::hours(1)); // held: the keys come faster than the pause
    options->selectCustom();
    for (const char* text : {"1", "10", "105"}) {
        options->onCustomInputChanged(QString::fromUtf8(text));
        EXPECT_TRUE(options->isCustomMode());
        EXPECT_TRUE(options->customCard()->isSelected()); // also while the text reads 10
        EXPECT_FALSE(options->presetCard(10)->isSelected());
        EXPECT_TRUE(options->customCard()->field()->isVisible());
    }
    EXPECT_EQ(recharges(), 1);
    options->setDebounceInterval(std::chrono::milliseconds(20));
    options->onCustomInputChanged(QStringLiteral("105"));
    ASSERT_TRUE(waitUntil([&] { return recharges() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !options->isReportPending(); }));
    EXPECT_EQ(recharges(), 2);
    EXPECT_EQ(lastBody(), R"({"rechargeAmount":105,"payType":"WeChat"})");
    EXPECT_EQ(dialog->amount(), "105");

    // A card choice cancels a typed amount still waiting out its pause.
    options->setDebounceInterval(std::chrono::hours(1));
    options->onCustomInputChanged(QStringLiteral("5"));
    ASSERT_TRUE(options->isReportPending());
    options->selectPreset(30);
    EXPECT_FALSE(options->isReportPending());
    EXPECT_FALSE(options->isCustomMode());
    ASSERT_TRUE(waitUntil([&] { return recharges() == 3; }));
    EXPECT_EQ(lastBody(), R"({"rechargeAmount":30,"payType":"WeChat"})");
    EXPECT_EQ(dialog->amount(), "30");
}

TEST_F(StorePageTest, TheCloseButtonReturnsToThePageTheUserCameFrom) {
    const struct {
        const char* name;
        QVariant extra;
        std::optional<QString> location;
    } cases[] = {
        {"a map with a text \"from\"",
         QVariantMap{{"from", "/friend/friend-info/online"}, {"fromExtra", QVariantMap{{"k", 1}}}},
         QStringLiteral("/friend/friend-info/online")},
        {"a map whose \"from\" is no text", QVariantMap{{"from", 5}}, std::nullopt},
        {"a non-map", QVariant(QStringLiteral("/friend")), std::nullopt},
        {"none", QVariant(), std::nullopt},
    };
    auto& navigator = ctx->provide<Navigator>(std::make_unique<RecordingNavigator>());
    auto& recording = static_cast<RecordingNavigator&>(navigator);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<StorePage::CloseTarget> target = StorePage::closeTargetOf(c.extra);
        ASSERT_EQ(target.has_value(), c.location.has_value());
        recording.visits.clear();
        showStore(c.extra)->leave();
        if (c.location) {
            EXPECT_EQ(target->location, *c.location);
            EXPECT_EQ(target->extra, c.extra.toMap().value("fromExtra"));
            ASSERT_EQ(recording.visits.size(), 1);
            EXPECT_EQ(recording.visits.front().first, *c.location);
            EXPECT_EQ(recording.visits.front().second, c.extra.toMap().value("fromExtra"));
        } else {
            EXPECT_TRUE(recording.visits.isEmpty()); // no router to pop: nothing happens
        }
    }
}

} // namespace
