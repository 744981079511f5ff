#include "wallet/wallet_fixture.h"

#include "api/cloud_server/user_coupon_api.h"
#include "widgets/cloud_server/coupon_card_skeleton.h"
#include "widgets/cloud_server/coupon_grid_skeleton.h"
#include "widgets/placeholder_animation.h"

#include <QVariantAnimation>

using namespace orvo;

namespace {

const QString kPath = QStringLiteral("/userCoupon/getCoupons");

Json coupon(const QString& id) {
    return Json{{"id", id},
                {"validEnd", "2026-04-01T00:00:00"},
                {"createTime", "2026-03-01T00:00:00"},
                {"title", "满100减20"},
                {"condition", "100"},
                {"discountAmount", "20.00"},
                {"useRules", "<p>订单满100元可用</p>"}};
}

using CouponTest = test::WalletFixture;

TEST_F(CouponTest, BodiesThatAreNoListGiveNoCouponsAndABadCouponFailsTheList) {
    Json noRules = coupon("2");
    noRules.erase("useRules");
    Json nullRules = coupon("3");
    nullRules["useRules"] = nullptr;
    Json noTitle = coupon("4");
    noTitle.erase("title");
    Json numberAmount = coupon("5");
    numberAmount["discountAmount"] = 20;

    const struct {
        const char* name;
        std::optional<Json> body; // none: no body at all
        int count;                // -1: the read fails
    } cases[] = {
        {"absent", std::nullopt, 0},
        {"null", Json(nullptr), 0},
        {"false", Json(false), 0},
        {"an object", Json{{"list", Json::array({coupon("1")})}}, 0},
        {"rules absent or null", Json::array({coupon("1"), noRules, nullRules}), 3},
        {"no title", Json::array({coupon("1"), noTitle}), -1},
        {"a number for a text", Json::array({numberAmount}), -1},
    };
    UserCouponApi client(*api);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.setAnswer(kPath, c.body ? test::FakeAnswer::ok(*c.body) : test::FakeAnswer::okWithoutBody());
        if (c.count < 0) {
            EXPECT_THROW(test::runTask(client.getCoupons()), JsonError);
            continue;
        }
        const QList<UserCoupon> coupons = test::runTask(client.getCoupons());
        ASSERT_EQ(coupons.size(), c.count);
        if (c.count == 3) {
            EXPECT_EQ(coupons[0].useRules, QStringLiteral("<p>订单满100元可用</p>"));
            EXPECT_FALSE(coupons[1].useRules.has_value());
            EXPECT_FALSE(coupons[2].useRules.has_value());
            EXPECT_EQ(UserCoupon::fromJson(coupons[0].toJson()).toJson(), coupons[0].toJson());
        }
    }
}

TEST_F(CouponTest, ThePlaceholderLeftBlockStaysBetweenTwentyAndFiftyPercent) {
    CouponGridSkeleton grid;
    grid.resize(760, 240);
    grid.show();
    const QList<CouponCardSkeleton*> cards = grid.cards();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards.front()->size(), QSize(230, 100));
    // One animation per placeholder, all running while shown.
    EXPECT_NE(&cards[0]->pulse().animation(), &cards[1]->pulse().animation());

    CouponCardSkeleton* card = cards.front();
    ASSERT_TRUE(test::waitUntil([&] { return card->pulse().isRunning(); }));
    QVariantAnimation& animation = card->pulse().animation();
    animation.pause();
    qreal lowest = 1, highest = 0;
    for (int t = 0; t <= animation.duration(); t += 50) {
        animation.setCurrentTime(t);
        const qreal left = card->leftBlockOpacity();
        lowest = std::min(lowest, left);
        highest = std::max(highest, left);
        EXPECT_NEAR(card->barOpacity() - left, 0.3, 1e-9);
    }
    EXPECT_NEAR(lowest, 0.2, 0.01);
    EXPECT_NEAR(highest, 0.5, 0.01);
    EXPECT_GE(lowest, 0.2 - 1e-9);
    EXPECT_LE(highest, 0.5 + 1e-9);

    grid.hide();
    EXPECT_FALSE(card->pulse().isRunning());
}

} // namespace
