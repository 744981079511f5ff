#include "channel_page_fixture.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/channel/invite_records_dialog.h"
#include "widgets/channel/invite_settings_page.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/friend/search_field.h"
#include "widgets/table/common_table.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::member_invite_texts;

namespace {

const QString kInvites = "/channelInvite/getInviteList";
const QString kRecords = "/channelInviteRecord/getInviteRecordList";

Json inviteJson(const QString& id, const QString& expireTime, bool disabled = false) {
    return Json{{"id", id},
                {"channelId", "c1"},
                {"code", "OV" + id},
                {"expireTime", expireTime},
                {"acceptNum", 3},
                {"disabled", disabled},
                {"createTime", "2026-01-10T12:00:00"},
                {"userId", "10002"},
                {"nickname", "星辰大海"},
                {"channelSonName", "开黑语音"},
                {"channelSonType", "voice"}};
}

Json page(const Json& list, bool more = false) {
    return Json{{"list", list}, {"isNested", more}, {"totalPages", 1}};
}

class InviteSettingsPageTest : public ChannelUiTest {
protected:
    InviteSettingsPageTest() {
        backend.setAnswer(kInvites,
                          FakeAnswer::ok(page(Json::array({inviteJson("i1", "2026-01-15T11:00:00"),
                                                           inviteJson("i2", "2026-01-16T12:00:00", true)}))));
        backend.setAnswer("/channelInvite/disableInviteCode", FakeAnswer::okWithoutBody());
    }
    InviteSettingsPage& open() {
        invites = std::make_unique<InviteSettingsPage>("c1", root.get());
        invites->resize(1000, 640);
        invites->show();
        invites->searchTimer().setInterval(1);
        EXPECT_TRUE(waitUntil([&] { return settled() && !invites->invites().isEmpty(); }));
        return *invites;
    }
    void grant(QStringList keys) {
        serve(demoChannel(), powers(std::move(keys)));
        runTask(channels->loadChannelPermission("c1"));
    }
    std::vector<FakeRequest> inviteRequests() const { return backend.requestsTo(kInvites); }
    void search(const QString& text) {
        invites->searchField()->setText(text);
        ASSERT_TRUE(waitUntil([&] { return !invites->searchTimer().isActive() && settled(); }));
    }
    QStringList menuOf(int row) {
        ContextMenuPanel panel;
        invites->buildInviteMenu(panel, invites->invites()[row]);
        return panel.texts();
    }

    std::unique_ptr<InviteSettingsPage> invites;
};

} // namespace

TEST(InviteCountdown, TimeLeftOrExpired) {
    const QDateTime now(QDate(2026, 1, 15), QTime(12, 0));
    const struct {
        qint64 ms;
        QString text;
    } cases[] = {{-1, t::kExpired},      {-86400000, t::kExpired}, {3661000, "1小时 1分钟 1 秒"},
                 {86400000, "1天 0 秒"}, {59900, "59 秒"},         {0, "0 秒"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(InviteSettingsPage::formatExpireTime(now.addMSecs(c.ms), now), c.text);
    }
}

TEST_F(InviteSettingsPageTest, TheCountdownReadsTheClockOnceATick) {
    open();
    EXPECT_EQ(invites->countdownTimer().interval(), 1000);
    EXPECT_TRUE(invites->countdownTimer().isActive());
    const QDateTime before = invites->now();
    ctx.clock().advance(std::chrono::seconds(5));
    EXPECT_EQ(invites->now(), before); // nothing moves between ticks
    invites->tick();
    EXPECT_EQ(invites->now(), before.addSecs(5));
    EXPECT_EQ(InviteSettingsPage::formatExpireTime(invites->invites()[1].expireTime, invites->now()),
              "23小时 59分钟 55 秒");
}

TEST_F(InviteSettingsPageTest, QueriesAlwaysSendTheStatusAndOnlyATrimmedKeyword) {
    open();
    search("  ");
    invites->filterField()->choose("disabled");
    ASSERT_TRUE(waitUntil([&] { return settled() && inviteRequests().size() == 3; }));
    search(" OV1 ");
    const struct {
        const char* status;
        const char* keyword;
    } expected[] = {{"all", nullptr}, {"all", nullptr}, {"disabled", nullptr}, {"disabled", "OV1"}};
    const std::vector<FakeRequest> sent = inviteRequests();
    ASSERT_EQ(sent.size(), 4u);
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].queryValue("status"), expected[i].status);
        EXPECT_EQ(sent[i].query.hasQueryItem("keyword"), expected[i].keyword != nullptr);
        if (expected[i].keyword) {
            EXPECT_EQ(sent[i].queryValue("keyword"), expected[i].keyword);
        }
        EXPECT_EQ(sent[i].queryValue("currentPage"), "1");
        EXPECT_EQ(sent[i].queryValue("pageSize"), "20");
    }
    EXPECT_EQ(invites->table()->rows()[1][2].secondaryText, t::kStatusDisabled);
}

TEST_F(InviteSettingsPageTest, TheMenuFollowsThePowerAndTheVoidedState) {
    open();
    grant({});
    EXPECT_EQ(menuOf(0), QStringList{t::kInviteRecords});
    grant({ChannelPermission::kRepealInvite});
    EXPECT_EQ(menuOf(0), (QStringList{t::kInviteRecords, t::kVoid}));
    EXPECT_EQ(menuOf(1), (QStringList{t::kInviteRecords, t::kVoid}));

    // Voided: shown but not selectable.
    invites->openInviteMenu(1, QPoint(300, 300));
    ASSERT_TRUE(menu());
    menu()->trigger(menu()->indexOf(t::kVoid));
    QApplication::processEvents();
    EXPECT_FALSE(confirmDialog());
    menu()->trigger(menu()->indexOf(t::kInviteRecords));
    ASSERT_TRUE(waitUntil([&] { return settled() && shown<InviteRecordsDialog>(); }));
    shown<InviteRecordsDialog>()->closeWith();

    // Expired but not voided: still offered.
    invites->openInviteMenu(0, QPoint(300, 300));
    ASSERT_TRUE(menu());
    menu()->trigger(menu()->indexOf(t::kVoid));
    ASSERT_TRUE(waitUntil([&] { return confirmDialog() != nullptr; }));
}

TEST_F(InviteSettingsPageTest, VoidingReloadsAndAFailedVoidingClosesWithoutReloading) {
    open();
    invites->filterField()->choose("normal");
    search("OV");
    const int loads = int(inviteRequests().size());

    invites->askDisable(invites->invites()[0]);
    ASSERT_TRUE(confirmDialog());
    confirmDialog()->confirm();
    ASSERT_TRUE(waitUntil(
        [&] { return settled() && !confirmDialog() && int(inviteRequests().size()) == loads + 1; }));
    EXPECT_EQ(backend.requestsTo("/channelInvite/disableInviteCode").back().json(),
              (Json{{"channelId", "c1"}, {"inviteId", "i1"}}));
    const FakeRequest& reload = inviteRequests().back();
    EXPECT_EQ(reload.queryValue("currentPage"), "1");
    EXPECT_EQ(reload.queryValue("status"), "normal");
    EXPECT_EQ(reload.queryValue("keyword"), "OV");

    backend.setAnswer("/channelInvite/disableInviteCode", FakeAnswer::envelope(500, "无权限"));
    invites->askDisable(invites->invites()[0]);
    confirmDialog()->confirm();
    ASSERT_TRUE(waitUntil([&] { return settled() && !confirmDialog(); }));
    EXPECT_EQ(int(inviteRequests().size()), loads + 1);
}

TEST_F(InviteSettingsPageTest, TheEmptyStateHintsAtTheFiltersOnlyWhenOneIsSet) {
    backend.setAnswer(kInvites, FakeAnswer::ok(page(Json::array())));
    invites = std::make_unique<InviteSettingsPage>("c1", root.get());
    invites->show();
    invites->searchTimer().setInterval(1);
    ASSERT_TRUE(waitUntil([&] { return settled() && invites->table()->isShowingEmptyText(); }));
    EXPECT_EQ(invites->table()->emptyText(), t::kNoInvites);
    EXPECT_EQ(invites->table()->emptyHint(), QString());
    search("   ");
    EXPECT_EQ(invites->table()->emptyHint(), t::kClearFilters);
    search("");
    invites->filterField()->choose("disabled");
    ASSERT_TRUE(waitUntil([&] { return settled() && invites->table()->isShowingEmptyText(); }));
    EXPECT_EQ(invites->table()->emptyHint(), t::kClearFilters);
}

TEST_F(InviteSettingsPageTest, AFailedLoadPrintsItsLineAndShowsTheEmptyState) {
    DiagCapture diag;
    backend.setAnswer(kInvites, FakeAnswer::envelope(500, "服务器繁忙"));
    invites = std::make_unique<InviteSettingsPage>("c1", root.get());
    invites->show();
    ASSERT_TRUE(waitUntil([&] { return settled() && invites->table()->isShowingEmptyText(); }));
    EXPECT_TRUE(diag.contains(t::kInvitesFailed + ": ")) << diag.lines().join('\n').toStdString();
}

TEST_F(ChannelUiTest, InviteRecordsPageByTheirOwnKeysAndShowWhoLeft) {
    const Json left{{"id", "r1"},
                    {"userId", "u1"},
                    {"nickname", "阿明"},
                    {"nicknameCode", "阿明#1"},
                    {"headPortrait", ""},
                    {"activeTime", nullptr},
                    {"joinTime", "2026-01-15T09:00:00"},
                    {"isInChannel", 0}};
    Json stayed = left;
    stayed["id"] = "r2";
    stayed["activeTime"] = "2026-01-15T11:30:00";
    stayed["isInChannel"] = true;
    backend.enqueue(kRecords, FakeAnswer::ok(page(Json::array({left, stayed}), true)));
    backend.setAnswer(kRecords, FakeAnswer::ok(page(Json::array({stayed}))));
    InviteRecordsDialog* dialog = InviteRecordsDialog::open(root.get(), "c1", "i9");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([&] { return settled() && dialog->records().size() == 2; }));
    EXPECT_EQ(dialog->table()->endMargin(), 100);
    emit dialog->table()->loadMore();
    ASSERT_TRUE(waitUntil([&] { return settled() && dialog->records().size() == 3; }));
    const std::vector<FakeRequest> sent = backend.requestsTo(kRecords);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].rawQuery, "channelId=c1&channelInviteId=i9&currentPage=2&pageSize=20");

    EXPECT_EQ(InviteRecordsDialog::rowTexts(dialog->records()[0]),
              (QStringList{"阿明", "阿明#1", t::kLeftServer, t::kLeft, t::kNeverActive, "3小时前"}));
    EXPECT_EQ(InviteRecordsDialog::rowTexts(dialog->records()[1]),
              (QStringList{"阿明", "阿明#1", t::kInServer, "30分钟前", "3小时前"}));
    EXPECT_FALSE(dialog->table()->isLoadingMore());
}
