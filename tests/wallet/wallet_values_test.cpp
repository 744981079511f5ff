#include "models/wallet/pay_notice.h"
#include "models/wallet/payment_qr_code.h"
#include "utils/decimal.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

TEST(DecimalTest, ReadsDecimalTextsOnly) {
    const struct {
        const char* text;
        const char* read; // its own text form; null when it does not read
    } cases[] = {
        {"50", "50"},
        {"50.5", "50.5"},
        {"50.", "50.0"},
        {".5", "0.5"},
        {"-3.25", "-3.25"},
        {"0010", "10"},
        {"1.2.3", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"-", nullptr},
        {"a5b", nullptr},
        {"5 ", nullptr},
        {"+5", nullptr},
        {"1e3", nullptr},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", nullptr},
        {"-9223372036854775808", "-9223372036854775808"},
        {"92233720368547758.07", "92233720368547758.07"},
        {"922337203685477580.8", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> d = Decimal::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(d.has_value(), c.read != nullptr);
        if (d) {
            EXPECT_EQ(d->toText(), c.read);
        }
    }
}

TEST(DecimalTest, ExactArithmeticComparisonAndRounding) {
    auto dec = [](const char* text) { return *Decimal::parse(QString::fromUtf8(text)); };
    EXPECT_EQ(dec("100.00").minus(dec("39.9"))->toText(2), "60.10");
    EXPECT_EQ(dec("0").minus(dec("39.9"))->toText(2), "-39.90");
    EXPECT_EQ(dec("10").minus(dec("39.9"))->toText(2), "-29.90");
    EXPECT_EQ(dec("0.1").plus(dec("0.2"))->toText(), "0.3");
    EXPECT_EQ(dec("0.855").scaledByTen()->toText(1), "8.6");
    EXPECT_EQ(dec("-0.125").toText(2), "-0.13"); // half away from zero
    EXPECT_EQ(dec("2.5").toText(0), "3");
    EXPECT_EQ(dec("7").scaledByTen(2)->toText(), "700");
    EXPECT_EQ(dec("1.25").toText(4), "1.2500");
    EXPECT_FALSE(dec("9223372036854775807").plus(dec("1")).has_value());
    EXPECT_FALSE(dec("922337203685477581").scaledByTen().has_value());
    EXPECT_EQ(dec("100.0"), dec("100"));
    EXPECT_LT(dec("39.9"), dec("39.91"));
    EXPECT_GT(dec("-1"), dec("-1.5"));
    EXPECT_EQ(dumpJson(dec("50").toJsonNumber()), "50");
    EXPECT_EQ(dumpJson(dec("50.").toJsonNumber()), "50.0");
    EXPECT_EQ(dumpJson(dec(".5").toJsonNumber()), "0.5");
}

TEST(PaymentQRCodeTest, KeysOfAnotherKindFailTheReading) {
    const char* failures[] = {
        R"({"qrCode":12})",
        R"({"logoSrc":true})",
        R"({"orderNo":5})",
        R"({"refreshSecond":"60"})",
        R"({"refreshSecond":1.5})",
        R"({"refreshSecond":99999999999})",
        R"([])",
    };
    for (const char* text : failures) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PaymentQRCode::fromJson(parseJson(QByteArray(text))), JsonError);
    }
    EXPECT_EQ(PaymentQRCode::fromJson(parseJson(QByteArray(R"({"refreshSecond":30.0})"))).refreshSecond, 30);
}

TEST(PaymentQRCodeTest, TheTextFormNeverShowsTheCodeOrTheOrderNumber) {
    PaymentQRCode code;
    EXPECT_EQ(code.toText(), "PaymentQRCode(qrCode: [空], refreshSecond: 60)");
    code.qrCode = QStringLiteral("http://pay.example/secret-link");
    code.orderNo = QStringLiteral("R123456");
    code.refreshSecond = 30;
    const QString text = code.toText();
    EXPECT_EQ(text, "PaymentQRCode(qrCode: [有效二维码], refreshSecond: 30)");
    EXPECT_FALSE(text.contains("secret-link"));
    EXPECT_FALSE(text.contains("R123456"));
}

TEST(PayNoticeTest, ReadsStateAndOrderNumberOfAnyBody) {
    const struct {
        const char* body;
        bool paid;
        const char* orderNo; // null: none
    } cases[] = {
        {R"({"state":"ok","orderNo":"R1"})", true, "R1"},
        {R"({"state":"ok","orderNo":12345678901234567})", true, "12345678901234567"},
        {R"({"state":"ok","orderNo":null})", true, nullptr},
        {R"({"state":"ok"})", true, nullptr},
        {R"({"state":"OK"})", false, nullptr},
        {R"({"state":1})", false, nullptr},
        {R"({"orderNo":"R1"})", false, "R1"},
        {R"("ok")", false, nullptr},
        {R"(null)", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const PayNotice notice = PayNotice::read(parseJson(QByteArray(c.body)));
        EXPECT_EQ(notice.paid, c.paid);
        ASSERT_EQ(notice.orderNo.has_value(), c.orderNo != nullptr);
        if (c.orderNo) {
            EXPECT_EQ(*notice.orderNo, c.orderNo);
        }
    }
}

} // namespace
