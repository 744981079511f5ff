#include "channel_page_fixture.h"
#include "support/run_task.h"
#include "widgets/channel/change_role_dialog.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/channel/member_settings_page.h"
#include "widgets/channel/role_hover_container.h"
#include "widgets/channel/role_tag.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/friend/search_field.h"
#include "widgets/table/common_table.h"

#include <QLineEdit>
#include <QListView>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::member_invite_texts;

namespace {

const QStringList kRoleNames = {"服主", "管理员", "活跃成员", "副本指挥", "建筑大师"};

Json roleJson(int i) {
    return Json{{"id", QStringLiteral("r%1").arg(i + 1)},
                {"roleName", kRoleNames[i]},
                {"roleColor", i == 1 ? "#FE8C00FF,#F83600FF" : "#3498DBFF"},
                {"roleColorType", i == 1 ? "gradient" : "single"}};
}

Json memberJson(const QString& id, const QString& nickname, QList<int> roles, bool active = true) {
    Json held = Json::array();
    for (int r : roles)
        held.push_back(Json{{"id", id + "-" + QString::number(r)},
                            {"channelUserId", id},
                            {"roleId", QStringLiteral("r%1").arg(r + 1)},
                            {"channelRole", roleJson(r)}});
    return Json{{"id", id},
                {"channelId", "c1"},
                {"userId", "u-" + id},
                {"activeTime", active ? Json("2026-01-15T11:00:00") : Json(nullptr)},
                {"createTime", "2026-01-14T09:00:00"},
                {"user", Json{{"id", "u-" + id},
                              {"nickname", nickname},
                              {"nicknameCode", nickname + "#1"},
                              {"online", true}}},
                {"channelUserRoles", held}};
}

Json memberPage(const Json& list, bool more = false) {
    return Json{{"isNested", more}, {"totalCount", list.size()}, {"totalPages", 1}, {"list", list}};
}

ChannelUserSetting memberWith(int roles) {
    QList<int> held;
    for (int i = 0; i < roles; ++i)
        held << i;
    return ChannelUserSetting::fromJson(memberJson("m1", "阿明", held));
}

const QString kMembers = "/channelUser/getChannelUserBySetting";

class MemberSettingsPageTest : public ChannelUiTest {
protected:
    MemberSettingsPageTest() {
        Json roles = Json::array();
        for (int i = 0; i < 5; ++i)
            roles.push_back(roleJson(i));
        backend.setAnswer("/channelRole/getChannelRoles/c1", FakeAnswer::ok(roles));
        backend.setAnswer(kMembers, FakeAnswer::ok(memberPage(Json::array(
                                        {memberJson("m1", "阿明", {2, 0}), memberJson("m2", "小夏", {})}))));
        backend.setAnswer("/channelUser/kickChannelUser", FakeAnswer::okWithoutBody());
        backend.setAnswer("/channelUserRole/updateUserRoles", FakeAnswer::okWithoutBody());
    }

    MemberSettingsPage& open() {
        page = std::make_unique<MemberSettingsPage>("c1", root.get());
        page->resize(1000, 640);
        page->show();
        page->searchTimer().setInterval(1);
        EXPECT_TRUE(waitUntil([&] { return settled() && !page->members().isEmpty(); }));
        return *page;
    }
    void grant(QStringList keys) {
        serve(demoChannel(), powers(std::move(keys)));
        runTask(channels->loadChannelPermission("c1"));
    }
    std::vector<FakeRequest> memberRequests() const { return backend.requestsTo(kMembers); }
    void search(const QString& text) {
        page->searchField()->setText(text);
        ASSERT_TRUE(waitUntil([&] { return !page->searchTimer().isActive() && settled(); }));
    }
    ChangeRoleDialog* roleDialog() const { return shown<ChangeRoleDialog>(); }

    std::unique_ptr<MemberSettingsPage> page;
};

} // namespace

TEST(MemberRoleChips, ThreeTagsThenACountChip) {
    test::TestContext ctx;
    const struct {
        int roles;
        QStringList chips;
    } cases[] = {{0, {}},
                 {3, {"服主", "管理员", "活跃成员"}},
                 {4, {"服主", "管理员", "活跃成员", "+1"}},
                 {5, {"服主", "管理员", "活跃成员", "+2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roles);
        QStringList texts;
        qreal right = 0;
        for (const MemberSettingsPage::RoleChip& chip :
             MemberSettingsPage::roleChips(memberWith(c.roles), QRect(0, 0, 800, 64))) {
            texts << chip.text;
            EXPECT_EQ(chip.role, chip.text.startsWith('+') ? -1 : int(texts.size()) - 1);
            EXPECT_GT(chip.rect.left(), right - 0.01); // side by side, in order
            right = chip.rect.right();
        }
        EXPECT_EQ(texts, c.chips);
    }
}

TEST_F(MemberSettingsPageTest, RowsShowTimesAndTheCountChipOpensTheCardOfAllRoles) {
    backend.setAnswer(kMembers,
                      FakeAnswer::ok(memberPage(Json::array({memberJson("m1", "阿明", {0, 1, 2, 3, 4}),
                                                             memberJson("m2", "小夏", {}, false)}))));
    open();
    const QList<TableRow>& rows = page->table()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][2].text, t::kJoinedAt + "昨天");
    EXPECT_EQ(rows[0][2].secondaryText, t::kActiveAt + "1小时前");
    EXPECT_EQ(rows[1][2].secondaryText, t::kNeverActive);
    EXPECT_FALSE(page->hasMore());

    page->table()->listView()->doItemsLayout();
    const auto chips = MemberSettingsPage::roleChips(page->members()[0], page->table()->cellRect(0, 1));
    ASSERT_EQ(chips.size(), 4);
    QTest::mouseMove(page->table()->listView()->viewport(), chips[0].rect.center().toPoint());
    EXPECT_FALSE(page->rolesCard());
    QTest::mouseMove(page->table()->listView()->viewport(), chips[3].rect.center().toPoint());
    ASSERT_TRUE(page->rolesCard());
    QStringList names;
    for (RoleTag* tag : page->rolesCard()->findChildren<RoleTag*>())
        names << tag->name();
    EXPECT_EQ(names, kRoleNames);
    QTest::mouseMove(page->table()->listView()->viewport(),
                     chips[3].rect.bottomRight().toPoint() + QPoint(20, 0));
    EXPECT_FALSE(page->rolesCard());
}

TEST_F(MemberSettingsPageTest, QueriesFollowTheFilterAndTheTrimmedSearch) {
    open();
    ASSERT_TRUE(waitUntil([&] { return page->filterField()->options().size() == 6; }));
    page->filterField()->choose("r2");
    ASSERT_TRUE(waitUntil([&] { return settled() && memberRequests().size() == 2; }));
    search("   ");
    search(" 阿明 ");
    page->filterField()->choose("all");
    ASSERT_TRUE(waitUntil([&] { return settled() && memberRequests().size() == 5; }));

    const struct {
        const char* role; // null: absent
        const char* keyword;
    } expected[] = {{nullptr, nullptr}, {"r2", nullptr}, {"r2", nullptr}, {"r2", "阿明"}, {nullptr, "阿明"}};
    const std::vector<FakeRequest> sent = memberRequests();
    ASSERT_EQ(sent.size(), 5u);
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        const FakeRequest& r = sent[i];
        EXPECT_EQ(r.queryValue("channelId"), "c1");
        EXPECT_EQ(r.query.hasQueryItem("channelRoleId"), expected[i].role != nullptr);
        if (expected[i].role) {
            EXPECT_EQ(r.queryValue("channelRoleId"), expected[i].role);
        }
        EXPECT_EQ(r.query.hasQueryItem("keyword"), expected[i].keyword != nullptr);
        if (expected[i].keyword) {
            EXPECT_EQ(r.queryValue("keyword"), QString::fromUtf8(expected[i].keyword));
        }
        EXPECT_EQ(r.queryValue("currentPage"), "1");
        EXPECT_EQ(r.queryValue("pageSize"), "20");
    }
}

TEST_F(MemberSettingsPageTest, TheSearchFiresOnTextOnlyAndSparesAnEmptyList) {
    backend.setAnswer(kMembers, FakeAnswer::ok(memberPage(Json::array())));
    page = std::make_unique<MemberSettingsPage>("c1", root.get());
    page->show();
    page->searchTimer().setInterval(1);
    ASSERT_TRUE(waitUntil([&] { return settled() && memberRequests().size() == 1; }));

    // Empty text over an empty list: nothing to clear.
    search("x");
    ASSERT_EQ(memberRequests().size(), 2u);
    search("");
    EXPECT_EQ(memberRequests().size(), 2u);

    // A click into the field moves the caret only.
    QTest::mouseClick(page->searchField()->lineEdit(), Qt::LeftButton);
    EXPECT_FALSE(page->searchTimer().isActive());

    // Empty text over loaded members reloads the whole list from page 1.
    backend.setAnswer(kMembers, FakeAnswer::ok(memberPage(Json::array({memberJson("m1", "阿明", {})}))));
    search("阿");
    ASSERT_EQ(page->members().size(), 1);
    search("");
    ASSERT_EQ(memberRequests().size(), 4u);
    EXPECT_FALSE(memberRequests().back().query.hasQueryItem("keyword"));
    EXPECT_EQ(memberRequests().back().queryValue("currentPage"), "1");
}

TEST_F(MemberSettingsPageTest, TheMenuOffersWhatThePowersAllow) {
    open();
    const struct {
        QStringList powers;
        QStringList entries;
    } cases[] = {
        {{}, {t::kNoPower}},
        {{ChannelPermission::kEditRole}, {t::kChangeRole}},
        {{ChannelPermission::kDeleteUser}, {t::kKick}},
        {{ChannelPermission::kDeleteUser, ChannelPermission::kEditRole}, {t::kChangeRole, t::kKick}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.powers.join(',').toStdString());
        grant(c.powers);
        ContextMenuPanel panel;
        page->buildMemberMenu(panel, page->members()[0]);
        EXPECT_EQ(panel.texts(), c.entries);
    }
    // The disabled entry does nothing; the menu opened from the row is the same.
    grant({});
    page->openMemberMenu(0, QPoint(200, 200), 180);
    ASSERT_EQ(menuTexts(), QStringList{t::kNoPower});
    menu()->trigger(0);
    QApplication::processEvents();
    EXPECT_TRUE(menu());
    EXPECT_FALSE(confirmDialog());
}

TEST_F(MemberSettingsPageTest, TheRoleDialogSendsTheSelectionInItsOrderAndBlocksWhileSaving) {
    open();
    grant({ChannelPermission::kEditRole});
    page->showChangeRoleDialog(page->members()[0]); // holds r3, r1
    ChangeRoleDialog* dialog = roleDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->entries().size(), 5);
    EXPECT_EQ(dialog->selectedRoleIds(), (QStringList{"r3", "r1"}));
    QTest::mouseClick(dialog->checkBoxes()[4], Qt::LeftButton); // r5 by its box
    dialog->toggle("r2");                                       // r2 by its entry
    dialog->toggle("r1");
    dialog->toggle("r1");
    EXPECT_TRUE(dialog->checkBoxes()[0]->isChecked());
    EXPECT_EQ(dialog->selectedRoleIds(), (QStringList{"r3", "r5", "r2", "r1"}));

    backend.setAnswer("/channelUserRole/updateUserRoles", FakeAnswer::okWithoutBody().heldBack());
    dialog->save();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(dialog->isSaving());
    EXPECT_EQ(dialog->confirmButton()->shownText(), t::kProcessing);
    EXPECT_FALSE(dialog->confirmButton()->isEnabled() || dialog->cancelButton()->isEnabled());
    for (AppCheckBox* box : dialog->checkBoxes())
        EXPECT_FALSE(box->isEnabled());
    for (RoleHoverContainer* entry : dialog->entries())
        EXPECT_TRUE(entry->isDisabled());
    dialog->toggle("r4");
    EXPECT_EQ(dialog->selectedRoleIds().size(), 4);

    const int loads = int(memberRequests().size());
    backend.releaseHeld();
    ASSERT_TRUE(
        waitUntil([&] { return settled() && !roleDialog() && int(memberRequests().size()) == loads + 1; }));
    EXPECT_EQ(backend.requestsTo("/channelUserRole/updateUserRoles").back().json(),
              (Json{{"channelId", "c1"}, {"userId", "u-m1"}, {"roleIds", {"r3", "r5", "r2", "r1"}}}));
    EXPECT_EQ(memberRequests().back().queryValue("currentPage"), "1");
}

TEST_F(MemberSettingsPageTest, AnEmptySelectionIsSentAndAFailureKeepsTheDialog) {
    open();
    backend.setAnswer("/channelUserRole/updateUserRoles", FakeAnswer::envelope(500, "无权限"));
    page->showChangeRoleDialog(page->members()[0]);
    ChangeRoleDialog* dialog = roleDialog();
    ASSERT_TRUE(dialog);
    dialog->toggle("r3");
    dialog->toggle("r1");
    const int loads = int(memberRequests().size());
    dialog->save();
    ASSERT_TRUE(waitUntil([&] { return settled() && !dialog->isSaving(); }));
    EXPECT_EQ(backend.requestsTo("/channelUserRole/updateUserRoles").back().json().at("roleIds"),
              Json::array());
    EXPECT_EQ(roleDialog(), dialog);
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    EXPECT_FALSE(dialog->entries()[0]->isDisabled());
    EXPECT_EQ(int(memberRequests().size()), loads);
}

TEST_F(MemberSettingsPageTest, AKickReloadsWithTheFilterAndSearchAndAFailureKeepsTheConfirmation) {
    open();
    page->filterField()->choose("r3");
    search("阿");
    ASSERT_TRUE(waitUntil([&] { return settled() && !page->members().isEmpty(); }));
    backend.setAnswer("/channelUser/kickChannelUser", FakeAnswer::envelope(500, "不能移出服务器创建者"));
    page->askKick(page->members()[0]);
    ConfirmDialog* confirm = confirmDialog();
    ASSERT_TRUE(confirm);
    const int loads = int(memberRequests().size());
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return settled() && !confirm->isProcessing(); }));
    EXPECT_EQ(confirmDialog(), confirm);
    EXPECT_EQ(int(memberRequests().size()), loads);

    backend.setAnswer("/channelUser/kickChannelUser", FakeAnswer::okWithoutBody());
    confirm->confirm();
    ASSERT_TRUE(waitUntil(
        [&] { return settled() && !confirmDialog() && int(memberRequests().size()) == loads + 1; }));
    EXPECT_EQ(backend.requestsTo("/channelUser/kickChannelUser").back().json(),
              (Json{{"channelId", "c1"}, {"channelUserId", "m1"}}));
    const FakeRequest& reload = memberRequests().back();
    EXPECT_EQ(reload.queryValue("currentPage"), "1");
    EXPECT_EQ(reload.queryValue("channelRoleId"), "r3");
    EXPECT_EQ(reload.queryValue("keyword"), "阿");
}

TEST_F(MemberSettingsPageTest, AnAnswerOfAnEarlierLoadIsDropped) {
    backend.enqueue(kMembers,
                    FakeAnswer::ok(memberPage(Json::array({memberJson("old", "旧", {})}))).heldBack());
    backend.setAnswer(kMembers, FakeAnswer::ok(memberPage(Json::array({memberJson("new", "新", {})}), true)));
    page = std::make_unique<MemberSettingsPage>("c1", root.get());
    page->show();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    page->filterField()->choose("r2");
    ASSERT_TRUE(waitUntil([&] { return !page->members().isEmpty(); }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    ASSERT_EQ(page->members().size(), 1);
    EXPECT_EQ(page->members()[0].id, "new");
    EXPECT_TRUE(page->table()->isLoadingMore()); // more pages follow: the progress row stays
}
