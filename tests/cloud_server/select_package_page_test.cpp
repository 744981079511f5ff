// The purchase page: the order form and its requests, which changes re-price, the newest price
// and package list winning, the empty-list mends, buying through the payment dialog, the coupon
// section's cards and reload rule, and the default server name.
#include "api/cloud_server/cloud_server_order_api.h"
#include "cloud_server/server_store_fixture.h"
#include "foundation/monotonic_clock.h"
#include "pages/cloud_server/select_package_page.h"
#include "widgets/cloud_server/coupon_grid_skeleton.h"
#include "widgets/cloud_server/ordering/coupon_card.h"
#include "widgets/cloud_server/ordering/coupon_section.h"
#include "widgets/cloud_server/ordering/package_card.h"
#include "widgets/cloud_server/ordering/purchase_cycle_section.h"
#include "widgets/cloud_server/ordering/purchase_quantity_section.h"
#include "widgets/cloud_server/ordering/server_package_section.h"
#include "widgets/cloud_server/package_selector/package_selector.h"
#include "widgets/dialogs/payment_dialog_opener.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"

#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kNodes = QStringLiteral("/nodes/getNodes");
const QString kPackages = QStringLiteral("/cloudServerPackage/getPackages");
const QString kCycles = QStringLiteral("/cloudServerCycle/getCycleList");
const QString kCoupons = QStringLiteral("/userCoupon/getCoupons");
const QString kEggs = QStringLiteral("/eggs/getEggs/1");
const QString kPrice = QStringLiteral("/cloudServerOrder/getPrice");
const QString kOrder = QStringLiteral("/cloudServerOrder/createOrder");

Json node(qint64 id) {
    return Json{{"id", id}, {"name", QStringLiteral("节点%1").arg(id)}};
}

Json package(const QString& id) {
    return Json{{"id", id},      {"title", id}, {"cpuModel", "Xeon"}, {"cpu", 200},  {"memory", 2048},
                {"disk", 20480}, {"port", 1},   {"proposal", ""},     {"nodeId", 1}, {"nestId", 1}};
}

Json cycle(const char* id, const char* unit) {
    return Json{{"id", id}, {"name", id}, {"unit", unit}, {"discount", "1"}, {"day", 30}, {"state", 1}};
}

Json coupon(const char* id, const char* amount, const char* validEnd = "2026-12-31T10:00:00") {
    return Json{{"id", id},        {"validEnd", validEnd},   {"createTime", "2026-01-01T10:00:00"},
                {"title", "优惠"}, {"condition", "nothing"}, {"discountAmount", amount}};
}

class ManualClock final : public MonotonicClock {
public:
    std::chrono::milliseconds elapsed() const override { return now; }
    std::chrono::milliseconds now{0};
};

// Records each opening and stays open until the test closes it.
class RecordingOpener final : public QObject, public PaymentDialogOpener {
    Q_OBJECT
public:
    QCoro::Task<> show(QWidget*, QString amount, BalancePay balancePay, std::function<void()> onSuccess,
                       QrProvider qrProvider) override {
        ++opened;
        this->amount = amount;
        this->balancePay = std::move(balancePay);
        this->onSuccess = std::move(onSuccess);
        this->qrProvider = std::move(qrProvider);
        co_await qCoro(this, &RecordingOpener::closed);
    }

    int opened = 0;
    QString amount;
    BalancePay balancePay;
    std::function<void()> onSuccess;
    QrProvider qrProvider;

signals:
    void closed();
};

class SelectPackagePageTest : public ServerStoreFixture {
protected:
    SelectPackagePageTest() {
        opener = static_cast<RecordingOpener*>(
            &ctx->provide<PaymentDialogOpener>(std::make_unique<RecordingOpener>()));
        backend.setAnswer(kNodes, FakeAnswer::ok(Json::array({node(1), node(2)})));
        backend.setAnswer(kPackages, FakeAnswer::ok(Json::array({package("p1"), package("p2")})));
        backend.setAnswer(kCycles,
                          FakeAnswer::ok(Json::array({cycle("c-month", "月"), cycle("c-forever", "永久")})));
        backend.setAnswer(kCoupons,
                          FakeAnswer::ok(Json::array({coupon("9001", "5.50"), coupon("9002", "10")})));
        backend.setAnswer(kEggs, FakeAnswer::ok(Json::array()));
        backend.setAnswer(kPrice, FakeAnswer::ok(Json("12.50")));
        backend.setAnswer(kOrder, FakeAnswer::ok(Json{{"qrCode", "pay://1"}, {"orderNo", "S1"}}));
    }

    // Opens the page and waits until it has its first price.
    SelectPackagePage& open() {
        page = new SelectPackagePage(
            "1", "我的世界", [] {}, &clock, window.get());
        window->layout()->addWidget(page);
        window->show();
        EXPECT_TRUE(waitUntil([&] { return !page->isCalculating(); }));
        EXPECT_TRUE(waitUntil([&] { return !page->couponSection()->coupons().isLoading(); }));
        settle();
        return *page;
    }

    // The price requests since the last call, as their queries.
    std::vector<QUrlQuery> priceQueries() {
        std::vector<QUrlQuery> queries;
        for (const FakeRequest& r : backend.requestsTo(kPrice))
            queries.push_back(r.query);
        const size_t seen = std::exchange(m_pricesSeen, queries.size());
        return std::vector<QUrlQuery>(queries.begin() + qsizetype(seen), queries.end());
    }

    void settlePrices() {
        EXPECT_TRUE(waitUntil([&] { return !page->isCalculating(); }));
        settle();
    }

    ManualClock clock;
    RecordingOpener* opener = nullptr;
    SelectPackagePage* page = nullptr;

private:
    size_t m_pricesSeen = 0;
};

} // namespace

TEST(ServerPurchaseFormJson, KindsCouponAndOrder) {
    ServerPurchaseForm form;
    form.nestId = "1";
    form = form.copyWith(
        {.eggId = QString("5"), .serverCycleId = QString("c1"), .serverPackageId = QString("p1")});
    EXPECT_EQ(
        dumpJsonText(form.toJson()),
        R"({"nestId":"1","serverName":"","serverPackageId":"p1","packageType":"egg","serverCycleId":"c1",)"
        R"("buyNum":1,"autoRenew":0,"payType":"WeChat","eggId":"5"})");
    const struct {
        const char* name;
        ServerPurchaseForm::Changes changes;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {"integration sends only its id",
         {.integrationId = QString("i1"), .packageType = QString("integration")},
         {"integrationId"},
         {"eggId"}},
        {"another kind sends neither",
         {.integrationId = QString("i1"), .packageType = QString("other")},
         {},
         {"eggId", "integrationId"}},
        {"a coupon is sent", {.userCouponId = QString("9001")}, {"userCouponId"}, {}},
        {"an empty coupon is not", {.userCouponId = QString()}, {"eggId"}, {"userCouponId"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json j = form.copyWith({.userCouponId = QString("x")}).copyWith(c.changes).toJson();
        for (const char* key : c.present)
            EXPECT_TRUE(j.contains(key)) << key;
        for (const char* key : c.absent)
            EXPECT_FALSE(j.contains(key)) << key;
    }
    // Back on "egg", the earlier egg id goes out again; the coupon survives other changes.
    const ServerPurchaseForm round =
        form.copyWith({.userCouponId = QString("9001")})
            .copyWith({.integrationId = QString("i1"), .packageType = QString("integration")})
            .copyWith({.packageType = QString("egg")});
    EXPECT_EQ(round.toJson().value("eggId", ""), "5");
    EXPECT_EQ(round.toJson().value("userCouponId", ""), "9001");
}

TEST(CloudServerOrderCode, BodyTable) {
    test::TestContext ctx;
    std::vector<QString> lines;
    const DiagSink previous = setDiagSink([&](const QString& line) { lines.push_back(line); });
    const PaymentQRCode object =
        CloudServerOrderApi::readOrderCode(Json{{"qrCode", "pay://secret"}, {"orderNo", "S77"}});
    EXPECT_EQ(object.qrCode, "pay://secret");
    EXPECT_EQ(object.orderNo, "S77");
    for (const Json& body : {Json(false), Json(true), Json("pay://secret S77")}) {
        const PaymentQRCode code = CloudServerOrderApi::readOrderCode(body);
        EXPECT_TRUE(code.qrCode.isEmpty());
        EXPECT_TRUE(code.orderNo.isEmpty());
        EXPECT_EQ(code.refreshSecond, 60);
    }
    setDiagSink(previous);
    ASSERT_EQ(lines.size(), 2u) << "false is no format error";
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith("获取支付二维码响应格式错误: "));
        EXPECT_FALSE(line.contains("secret"));
    }
}

TEST_F(SelectPackagePageTest, StartsFromTheDefaultFormAndPricesTheFirstChoices) {
    open();
    EXPECT_EQ(page->form().nestId, "1");
    EXPECT_EQ(page->form().packageType, "egg");
    EXPECT_EQ(page->form().serverPackageId, "p1");
    EXPECT_EQ(page->form().serverCycleId, "c-month");
    EXPECT_EQ(page->form().buyNum, 1);
    EXPECT_EQ(page->form().autoRenew, 0);
    EXPECT_EQ(page->form().payType, "WeChat");
    EXPECT_EQ(page->form().serverName, "tester的云服务器");
    EXPECT_EQ(page->nameField()->text(), "tester的云服务器");
    EXPECT_EQ(page->packageSelector()->packageType(), "egg");
    EXPECT_EQ(backend.requestsTo(kPackages).back().queryValue("nodeId"), "1");
    EXPECT_EQ(page->priceLine(), "价格: ￥12.50 / 月");
    EXPECT_TRUE(page->buyButton()->isEnabled());
    EXPECT_TRUE(page->agreementLine()->text().contains("cloudserver_feerules"));
}

TEST_F(SelectPackagePageTest, WhichChangesReprice) {
    open();
    priceQueries();
    const struct {
        const char* name;
        std::function<void()> change;
        bool reprices;
    } cases[] = {
        {"package", [&] { page->selectPackage(1); }, true},
        {"cycle", [&] { page->selectCycle("c-month"); }, true},
        {"quantity", [&] { page->setQuantity(2); }, true},
        {"coupon", [&] { page->selectCoupon("9001"); }, true},
        {"name", [&] { page->setServerName("a+b&c=d #%"); }, false},
        {"kind", [&] { page->setPackageType("integration"); }, false},
        {"egg", [&] { page->setEggId("5"); }, false},
        {"integration", [&] { page->setIntegrationId("i1"); }, false},
        {"auto-renew", [&] { page->setAutoRenew(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        settlePrices();
        EXPECT_EQ(priceQueries().size(), c.reprices ? 1u : 0u);
    }
    // The last price carries every value as text, and the coupon still; the name arrives intact.
    page->setQuantity(3);
    settlePrices();
    const std::vector<QUrlQuery> last = priceQueries();
    ASSERT_EQ(last.size(), 1u);
    const auto value = [&](const char* key) { return last[0].queryItemValue(key, QUrl::FullyDecoded); };
    EXPECT_EQ(value("buyNum"), "3");
    EXPECT_EQ(value("autoRenew"), "1");
    EXPECT_EQ(value("userCouponId"), "9001");
    EXPECT_EQ(value("serverName"), "a+b&c=d #%");
    EXPECT_EQ(value("packageType"), "integration");
    EXPECT_EQ(value("integrationId"), "i1");
    EXPECT_FALSE(last[0].hasQueryItem("eggId"));
    EXPECT_EQ(value("payType"), "WeChat");
}

TEST_F(SelectPackagePageTest, APermanentCycleFixesQuantityAndHidesTheSection) {
    open();
    page->setQuantity(4);
    page->setAutoRenew(true);
    settlePrices();
    priceQueries();
    page->selectCycle("c-forever");
    settlePrices();
    EXPECT_EQ(page->form().buyNum, 1);
    EXPECT_EQ(page->form().autoRenew, 0);
    EXPECT_FALSE(page->quantitySection()->isVisible());
    const std::vector<QUrlQuery> q = priceQueries();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].queryItemValue("buyNum"), "1");
    EXPECT_EQ(q[0].queryItemValue("autoRenew"), "0");
    EXPECT_EQ(page->priceLine(), "价格: ￥12.50 / 永久");
    // An unknown id takes the first cycle's unit.
    page->selectCycle("c-none");
    settlePrices();
    EXPECT_EQ(page->_getCycleUnit(), "月");
    EXPECT_TRUE(page->quantitySection()->isVisible());
}

TEST_F(SelectPackagePageTest, ACycleReportedBeforeTheCyclesLoadedIsIgnored) {
    backend.setAnswer(kCycles, FakeAnswer::ok(Json::array({cycle("c-month", "月")})).heldBack());
    page = new SelectPackagePage(
        "1", "我的世界", [] {}, &clock, window.get());
    window->layout()->addWidget(page);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return !page->packages().isLoading() && backend.heldCount() == 1; }));
    page->selectCycle("c-month");
    EXPECT_TRUE(page->form().serverCycleId.isEmpty());
    EXPECT_EQ(backend.count(kPrice), 0);
    EXPECT_TRUE(page->isCalculating());
    EXPECT_FALSE(page->buyButton()->isEnabled());
    backend.releaseHeld();
    settlePrices();
    EXPECT_EQ(page->form().serverCycleId, "c-month");
    EXPECT_EQ(backend.count(kPrice), 1);
}

TEST_F(SelectPackagePageTest, TheCouponSurvivesOtherChangesAndChoosingItAgainClearsIt) {
    open();
    page->selectCoupon("9001");
    page->selectNode(ProcessorNode{2, "节点2"});
    ASSERT_TRUE(waitUntil([&] { return !page->packages().isLoading(); }));
    page->selectPackage(1);
    page->selectCycle("c-forever");
    page->setServerName("x");
    page->setPackageType("integration");
    settlePrices();
    EXPECT_EQ(page->form().userCouponId, "9001");
    priceQueries();
    CouponCard* chosen = page->couponSection()->cards()[0];
    EXPECT_TRUE(chosen->isChosen());
    QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(40, 50));
    settlePrices();
    EXPECT_FALSE(page->form().userCouponId);
    EXPECT_FALSE(chosen->isChosen());
    const std::vector<QUrlQuery> q = priceQueries();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FALSE(q[0].hasQueryItem("userCouponId"));
}

TEST_F(SelectPackagePageTest, TheSameNodeAgainReloadsAndRepricesWithItsFirstPackage) {
    open();
    page->selectPackage(1);
    settlePrices();
    const int loads = backend.count(kPackages);
    priceQueries();
    page->selectNode(*page->selectedNode());
    ASSERT_TRUE(
        waitUntil([&] { return backend.count(kPackages) == loads + 1 && !page->packages().isLoading(); }));
    settlePrices();
    EXPECT_EQ(page->selectedPackageIndex(), 0);
    EXPECT_EQ(page->form().serverPackageId, "p1");
    const std::vector<QUrlQuery> q = priceQueries();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].queryItemValue("serverPackageId"), "p1");
}

TEST_F(SelectPackagePageTest, PriceAnswersThatAreNoTextGiveZeroAndEnableBuying) {
    const struct {
        const char* name;
        FakeAnswer answer;
        const char* price;
    } cases[] = {
        {"text", FakeAnswer::ok(Json("0.01")), "0.01"},
        {"failure", FakeAnswer::envelope(500, "价格服务不可用"), "0"},
        {"number", FakeAnswer::ok(Json(12.5)), "0"},
        {"true", FakeAnswer::okWithoutBody(), "0"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.setAnswer(kPrice, c.answer);
        page->setQuantity(page->form().buyNum + 1);
        settlePrices();
        EXPECT_EQ(page->priceText(), c.price);
        EXPECT_TRUE(page->buyButton()->isEnabled());
    }
}

TEST_F(SelectPackagePageTest, AnOlderPriceOrPackageAnswerReleasedAfterANewerOneIsDropped) {
    open();
    backend.setAnswer(kPrice, FakeAnswer::ok(Json("old")).heldBack());
    page->setQuantity(2);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.setAnswer(kPrice, FakeAnswer::ok(Json("new")));
    page->setQuantity(3);
    ASSERT_TRUE(waitUntil([&] { return page->priceText() == "new"; }));
    EXPECT_FALSE(page->isCalculating());
    backend.releaseHeld();
    settle();
    settle();
    EXPECT_EQ(page->priceText(), "new");

    // The package list of the former node, answered last, is dropped too.
    backend.setAnswer(kPackages, FakeAnswer::ok(Json::array({package("old-1")})).heldBack());
    page->selectNode(ProcessorNode{1, "节点1"});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.setAnswer(kPackages, FakeAnswer::ok(Json::array({package("new-1")})));
    page->selectNode(ProcessorNode{2, "节点2"});
    ASSERT_TRUE(waitUntil([&] { return page->form().serverPackageId == "new-1"; }));
    EXPECT_FALSE(page->packages().isLoading());
    backend.releaseHeld();
    settlePrices();
    EXPECT_EQ(page->form().serverPackageId, "new-1");
    EXPECT_EQ(page->packageSection()->packageCards()[0]->package().id, "new-1");
}

TEST_F(SelectPackagePageTest, EmptyListsLeaveNoPriceAndNoPurchase) {
    open();
    backend.setAnswer(kPackages, FakeAnswer::ok(Json::array()));
    page->selectNode(ProcessorNode{2, "节点2"});
    ASSERT_TRUE(waitUntil([&] { return !page->packages().isLoading(); }));
    settle();
    EXPECT_TRUE(page->form().serverPackageId.isEmpty());
    EXPECT_EQ(page->priceLine(), "价格: -- / 月");
    EXPECT_FALSE(page->buyButton()->isEnabled());
    page->setQuantity(2);
    settle();
    EXPECT_FALSE(page->isCalculating()) << "no package, no price request";
    delete page;

    backend.setAnswer(kNodes, FakeAnswer::ok(Json::array()));
    page = new SelectPackagePage(
        "1", "我的世界", [] {}, &clock, window.get());
    window->layout()->addWidget(page);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return !page->nodes().isLoading() && !page->isCalculating(); }));
    auto* empty = page->packageSection()->packageView()->findChild<QLabel*>(QStringLiteral("emptyText"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), "暂无可用套餐");
    EXPECT_EQ(page->priceText(), "--");
    EXPECT_FALSE(page->buyButton()->isEnabled());
}

TEST_F(SelectPackagePageTest, BuyingOpensOneDialogThatOrdersTheCurrentForm) {
    open();
    page->selectCoupon("9002");
    settlePrices();
    page->buyButton()->click();
    page->buyButton()->click();
    settle();
    EXPECT_EQ(opener->opened, 1) << "a second press while the dialog is open opens none";
    EXPECT_EQ(opener->amount, "12.50");
    page->setServerName("后来的名字");
    const std::optional<PaymentQRCode> code = runTask(opener->qrProvider("Alipay"));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->orderNo, "S1");
    const Json body = backend.requestsTo(kOrder).back().json();
    EXPECT_EQ(body.value("payType", ""), "Alipay");
    EXPECT_EQ(body.value("serverName", ""), "后来的名字");
    EXPECT_EQ(body.value("userCouponId", ""), "9002");
    EXPECT_EQ(page->form().payType, "WeChat");
    emit opener->closed();
    settle();
    EXPECT_FALSE(page->isPaying());
    page->buyButton()->click();
    settle();
    EXPECT_EQ(opener->opened, 2);
    emit opener->closed();
}

TEST_F(SelectPackagePageTest, APaymentNavigatesOnlyInItsOwnSession) {
    for (const bool signOut : {false, true}) {
        SCOPED_TRACE(signOut);
        open();
        answerList(serverList({"srv-1"}));
        navigator->locations.clear();
        page->buyButton()->click();
        settle();
        const int lists = backend.count(kList);
        if (signOut)
            ctx->session().advance();
        opener->onSuccess();
        settle();
        if (signOut) {
            EXPECT_TRUE(navigator->locations.isEmpty());
            EXPECT_EQ(backend.count(kList), lists);
        } else {
            EXPECT_EQ(navigator->locations, QStringList{"/cloud-server"});
            EXPECT_TRUE(waitUntil([&] { return backend.count(kList) == lists + 1; }));
        }
        emit opener->closed();
        delete page;
    }
}

TEST_F(SelectPackagePageTest, CouponCardsAndTheReloadRule) {
    backend.enqueue(kCoupons, FakeAnswer::envelope(500, "优惠券服务不可用"));
    open();
    CouponSection* section = page->couponSection();
    ASSERT_TRUE(section->coupons().hasFailed());
    clock.now = std::chrono::seconds(100);
    page->setQuantity(2);
    settle();
    EXPECT_EQ(backend.count(kCoupons), 1) << "no reload before a first success";

    section->_fetchCoupons();
    ASSERT_TRUE(waitUntil([&] { return !section->coupons().isLoading(); }));
    ASSERT_EQ(section->cards().size(), 2);
    EXPECT_EQ(CouponCard::amountText(section->cards()[0]->coupon()), "5元");
    EXPECT_EQ(CouponCard::amountText(section->cards()[1]->coupon()), "10元");
    EXPECT_EQ(CouponCard::validUntilText(section->cards()[0]->coupon()), "有效期至2026-12-31");
    EXPECT_EQ(CouponCard::validUntilText(UserCoupon::fromJson(coupon("1", "1", "x"))), "有效期至--");
    EXPECT_EQ(CouponSection::rulesHtml(section->cards()[0]->coupon()), "<p>该优惠券暂无详细规则说明。</p>");

    const struct {
        int at; // seconds
        bool reloads;
    } steps[] = {{160, false}, {161, true}, {221, false}, {222, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        clock.now = std::chrono::seconds(s.at);
        page->setAutoRenew(s.at % 2 == 0);
        EXPECT_EQ(section->coupons().isLoading(), s.reloads);
        if (s.reloads) {
            EXPECT_TRUE(qobject_cast<CouponGridSkeleton*>(section->contentView()))
                << "a reload shows the placeholder";
        }
        ASSERT_TRUE(waitUntil([&] { return !section->coupons().isLoading(); }));
    }
    EXPECT_EQ(backend.count(kCoupons), 4);
}

TEST_F(SelectPackagePageTest, WithoutASignedInUserTheNameStaysEmpty) {
    runTask(UserService::instance().logout());
    page = new SelectPackagePage(
        "1", "我的世界", [] {}, &clock, window.get());
    EXPECT_TRUE(page->form().serverName.isEmpty());
    EXPECT_TRUE(page->nameField()->text().isEmpty());
    delete page;
}

#include "select_package_page_test.moc"
