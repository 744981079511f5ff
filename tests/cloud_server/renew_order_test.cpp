// The renewal's request form and how its price answer becomes text.
#include "api/cloud_server/cloud_server_renew_order_api.h"
#include "models/cloud_server/server_renew_form.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(ServerRenewFormJson, ExactKeysAndTheCouponOnlyWhenChosen) {
    ServerRenewForm form{QStringLiteral("srv-1"), QStringLiteral("c-month"), 2, std::nullopt,
                         QStringLiteral("WeChat")};
    EXPECT_EQ(dumpJsonText(form.toJson()),
              R"({"serverId":"srv-1","serverCycleId":"c-month","buyNum":2,"payType":"WeChat"})");
    form.userCouponId = QStringLiteral("9001");
    EXPECT_EQ(
        dumpJsonText(form.toJson()),
        R"({"serverId":"srv-1","serverCycleId":"c-month","buyNum":2,"payType":"WeChat","userCouponId":"9001"})");
    form.userCouponId = QString();
    EXPECT_FALSE(form.toJson().contains("userCouponId"));
}

TEST(RenewOrderPrice, AnyBodyBecomesItsText) {
    const struct {
        Json body;
        const char* text;
    } cases[] = {
        {Json("39.90"), "39.90"}, {Json(39.9), "39.9"},    {Json(40), "40"},
        {Json(true), "true"},     {Json(nullptr), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CloudServerRenewOrderApi::priceText(c.body), c.text);
    }
}
