#include "account/settings_fixture.h"
#include "pages/settings/invite_code/invite_code_page.h"
#include "pages/settings/invite_code/texts.h"
#include "widgets/table/common_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::invite_texts;

namespace {

const QString kInfo = QStringLiteral("/user/getInviteCode");
const QString kRebates = QStringLiteral("/userRebate/rebatePage");
const QString kSons = QStringLiteral("/user/getSonUsers");

Json rebate(const char* useType, double ratio, double amount) {
    return Json{{"userId", "u1"},       {"nickname", "小明"},
                {"headPortrait", ""},   {"nicknameCode", "#1"},
                {"inviteRatio", ratio}, {"rebateAmount", amount},
                {"useType", useType},   {"createTime", "2024-03-05T10:20:30"}};
}

Json page(Json list, bool more) {
    return Json{{"list", std::move(list)}, {"isNested", more}, {"totalPages", 2}};
}

class InviteCodeTest : public test::SettingsFixture {};

TEST(InviteCodeRows, FormatAmountsRatiosAndTypes) {
    const struct {
        const char* useType;
        const char* label;
    } types[] = {{"balance", "余额充值"},
                 {"server", "购买服务器"},
                 {"server_up", "服务器升级"},
                 {"server_renew", "服务器续费"},
                 {"gift", "gift"}};
    for (const auto& c : types)
        EXPECT_EQ(InviteCodePageContent::useTypeLabel(QString::fromUtf8(c.useType)),
                  QString::fromUtf8(c.label));
    const TableRow row = InviteCodePageContent::rebateRow(UserRebateRecord::fromJson(rebate("x", 0.05, 3)));
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[1].text, QStringLiteral("¥3.00"));
    EXPECT_EQ(row[2].text, "5%");
    EXPECT_EQ(row[3].text, "x");
    EXPECT_EQ(InviteCodePageContent::inviteUrl("https://web.example", "AB 1&2"),
              "https://web.example/login?code=AB%201%262");
}

TEST_F(InviteCodeTest, LoadsSummaryAndBothListsThenPagesOnlyWhileMoreFollow) {
    backend.enqueue(kInfo,
                    test::FakeAnswer::ok(Json{{"inviteCode", "ABC"}}).after(std::chrono::milliseconds(50)));
    backend.enqueue(kRebates, test::FakeAnswer::ok(page(Json::array({rebate("server", 0.1, 5)}), true)));
    backend.enqueue(kSons, test::FakeAnswer::ok(page(Json::array(), false)));
    InviteCodePageContent content(window.get());
    EXPECT_EQ(content.inviteCode(), "--");
    EXPECT_EQ(content.rebate(), "--");
    EXPECT_EQ(content.rebateTable()->emptyText(), t::kLoading);
    ASSERT_TRUE(test::waitUntil([&] { return content.inviteCode() == "ABC"; }));
    EXPECT_EQ(content.rebate(), "0.00"); // absent in the answer
    ASSERT_TRUE(test::waitUntil(
        [&] { return !content.isRebateLoading() && content.sonUserTable()->emptyText() == t::kNoData; }));
    EXPECT_EQ(content.rebateRecords().size(), 1);
    EXPECT_EQ(backend.requestsTo(kRebates).front().queryValue("pageSize"), "10");

    backend.enqueue(kRebates, test::FakeAnswer::ok(page(Json::array({rebate("balance", 0.2, 1)}), false)));
    content.onTableReachBottom();
    content.onTableReachBottom(); // already loading: no second request
    ASSERT_TRUE(test::waitUntil([&] { return content.rebateRecords().size() == 2; }));
    EXPECT_EQ(content.rebatePage(), 2);
    EXPECT_EQ(backend.requestsTo(kRebates).back().queryValue("currentPage"), "2");
    ASSERT_TRUE(test::waitUntil([&] { return !content.isRebateLoading(); }));
    content.onTableReachBottom(); // no more pages
    content.onSonUserTableReachBottom();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kRebates), 2);
    EXPECT_EQ(backend.count(kSons), 1);

    content.selectTab(1);
    EXPECT_EQ(content.listTitle()->text(), t::kSonTab);
    ctx->mutableConfig().webHost = QStringLiteral("https://web.example");
    content.copyInviteUrl();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://web.example/login?code=ABC");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kCopied});
}

TEST_F(InviteCodeTest, LateAnswersAfterThePageIsGoneAreDropped) {
    backend.enqueue(kInfo, test::FakeAnswer::ok(Json{{"inviteCode", "ABC"}, {"rebate", "1.00"}})
                               .after(std::chrono::milliseconds(30)));
    backend.enqueue(kRebates,
                    test::FakeAnswer::ok(page(Json::array(), false)).after(std::chrono::milliseconds(30)));
    backend.enqueue(kSons,
                    test::FakeAnswer::ok(page(Json::array(), false)).after(std::chrono::milliseconds(30)));
    { InviteCodePageContent content(window.get()); }
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(kSons) == 1 && backend.count(kInfo) == 1; }));
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::allAnswersHandled(ctx.context()); })); // the answers arrive to nobody
}

} // namespace
