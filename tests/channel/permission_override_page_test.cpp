// The permission override editors of a sub-channel and of a group against the fake backend:
// loading, adding through the picker, the state controls, saving and resetting.
#include "channel_page_fixture.h"
#include "widgets/channel/channel_permission_settings_page.h"
#include "widgets/channel/group_permission_page.h"
#include "widgets/channel/group_role_member_popup.h"
#include "widgets/channel/hoverable_member_item.h"
#include "widgets/channel/override_texts.h"
#include "widgets/channel/permission_group_skeleton.h"
#include "widgets/channel/permission_state_button.h"
#include "widgets/channel/role_item.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/save_bar.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/popup_panel.h"

#include <QLabel>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::override_texts;

namespace {

const QString kCatalogue = QStringLiteral("/channelPermissionsGroup/getPermissionsByGroup");
const QString kLoad = QStringLiteral("/channelSonPermissions/getSonPermissions/s1");
const QString kSave = QStringLiteral("/channelSonPermissions/saveSonPermissions/s1");

// Two groups: "常规权限" (p1, p2) and "成员权限" (p3).
Json catalogue() {
    return Json::parse(R"([
        {"id":"g1","groupName":"常规权限","channelPermissions":[
            {"id":"p1","permissionsGroupId":"g1","permissionsTitle":"管理服务器","permissionsSubtitle":"a","permissionsKey":"edit_channel"},
            {"id":"p2","permissionsGroupId":"g1","permissionsTitle":"管理角色","permissionsSubtitle":"b","permissionsKey":"edit_role"}]},
        {"id":"g2","groupName":"成员权限","channelPermissions":[
            {"id":"p3","permissionsGroupId":"g2","permissionsTitle":"移出成员","permissionsSubtitle":"c","permissionsKey":"delete_user"}]}])");
}

// A role entry r1 (p1 deny, p2 without a flag; p3 allow), a member entry cu-2 without groups, an
// entry of another type, and a role entry without its role record.
Json stored() {
    return Json::parse(R"([
        {"id":"ov-1","roleOrUser":"r1","type":"role","role":{"id":"r1","roleName":"管理员","roleColor":"#3498DBFF"},
         "permissionsGroup":[
            {"id":"g1","groupName":"常规权限","channelPermissions":[
                {"id":"p1","permissionsTitle":"管理服务器","authorizeFlag":"stop"},
                {"id":"p2","permissionsTitle":"管理角色"}]},
            {"id":"g2","groupName":"成员权限","channelPermissions":[{"id":"p3","authorizeFlag":"success"}]}]},
        {"id":"ov-2","roleOrUser":"cu-2","type":"user",
         "user":{"channelUserId":"cu-2","userId":"10003","nickname":"晚风","nicknameCode":"晚风#0715","headPortrait":""},
         "permissionsGroup":null},
        {"id":"ov-3","roleOrUser":"x","type":"group","permissionsGroup":[]},
        {"id":"ov-4","roleOrUser":"r9","type":"role","role":null,"permissionsGroup":null}])");
}

RoleMemberChoice roleChoice(const char* id, const char* name) {
    ChannelRole role;
    role.id = id;
    role.roleName = name;
    role.roleColor = QStringLiteral("#2ECC71FF");
    return {role, std::nullopt};
}

class OverridePageTest : public ChannelUiTest {
protected:
    OverridePageTest() { backend.setAnswer(kCatalogue, FakeAnswer::ok(catalogue())); }

    template <class Page = ChannelPermissionSettingsPage>
    std::unique_ptr<Page> open(const QString& id = QStringLiteral("s1")) {
        auto page = std::make_unique<Page>(id, root.get());
        page->resize(1000, 640);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading() && settled(); }));
        return page;
    }
    void saveAndWait(PermissionOverridePage& page) {
        page.saveBar()->saveButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && settled(); }));
    }
    static void tap(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); }
    static void press(PermissionStateButton* state, int segment) { tap(state->segment(segment)); }
    static QList<std::optional<QString>> flags(const PermissionOverridePage& page) {
        QList<std::optional<QString>> out;
        for (PermissionStateButton* state : page.stateButtons())
            out << state->flag();
        return out;
    }
    Json lastSaved() const { return backend.requestsTo(kSave).back().json(); }
};

} // namespace

TEST_F(OverridePageTest, AddingTheFirstEntryShowsItsTabsOnInherit) {
    backend.setAnswer(kLoad, FakeAnswer::ok(Json::array()));
    auto page = open();
    EXPECT_NE(page->currentView(), static_cast<QWidget*>(page->skeleton()));
    EXPECT_TRUE(page->showsEmptyText());
    EXPECT_EQ(page->emptyText()->text(), t::kEmpty);
    EXPECT_EQ(page->tabBar(), nullptr);
    EXPECT_FALSE(page->saveBar()->isVisible());

    page->addRoleOrMember(roleChoice("r7", "活跃成员"));
    EXPECT_FALSE(page->showsEmptyText());
    ASSERT_NE(page->tabBar(), nullptr);
    EXPECT_EQ(page->tabBar()->count(), 2);
    EXPECT_EQ(page->tabBar()->tabText(1), "成员权限");
    EXPECT_EQ(page->tabBar()->currentIndex(), 0);
    EXPECT_EQ(flags(*page), (QList<std::optional<QString>>{"extends", "extends"}));
    ASSERT_EQ(page->entryRows().size(), 1);
    auto* row = qobject_cast<RoleItem*>(page->entryRows()[0]);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isSelected());
    EXPECT_EQ(row->name(), "活跃成员");
    EXPECT_TRUE(page->saveBar()->isVisible());
}

TEST_F(OverridePageTest, ThePermissionRowsFollowTheStateControls) {
    backend.setAnswer(kLoad, FakeAnswer::ok(stored()));
    auto page = open();
    // Rows only for the entries with their role or user record.
    ASSERT_EQ(page->entryRows().size(), 2);
    EXPECT_TRUE(qobject_cast<HoverableMemberItem*>(page->entryRows()[1]));
    EXPECT_EQ(flags(*page), (QList<std::optional<QString>>{"stop", std::nullopt}));

    PermissionStateButton* deny = page->stateButtons()[0];
    PermissionStateButton* none = page->stateButtons()[1];
    for (int segment = 0; segment < 3; ++segment)
        EXPECT_TRUE(none->canPress(segment)) << segment;
    press(deny, 0); // its current state
    EXPECT_FALSE(page->hasChanges());
    EXPECT_FALSE(page->saveBar()->isVisible());

    press(deny, 1);
    press(deny, 0);
    EXPECT_EQ(deny->flag(), "stop");
    EXPECT_TRUE(page->saveBar()->isVisible()); // dirty, though back where it was

    // Another tab of the same entry.
    page->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(page->stateButtons().size(), 1);
    press(page->stateButtons()[0], 1);

    backend.setAnswer(kSave, FakeAnswer::okWithoutBody());
    saveAndWait(*page);
    const Json golden = Json::parse(R"([
        {"roleOrUser":"r1","type":"role","permissionsIds":[
            {"id":"p1","authorizeFlag":"stop"},{"id":"p2","authorizeFlag":null},{"id":"p3","authorizeFlag":"extends"}]},
        {"roleOrUser":"cu-2","type":"user","permissionsIds":[]},
        {"roleOrUser":"x","type":"group","permissionsIds":[]},
        {"roleOrUser":"r9","type":"role","permissionsIds":[]}])");
    EXPECT_EQ(lastSaved(), golden) << lastSaved().dump();
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kSaved});
    EXPECT_FALSE(page->saveBar()->isVisible());
}

TEST_F(OverridePageTest, EditsOfAnEntrySelectedLaterAreSaved) {
    backend.setAnswer(kLoad, FakeAnswer::ok(stored()));
    auto page = open();
    page->addRoleOrMember(roleChoice("r7", "活跃成员"));
    tap(page->entryRows()[0]); // back to r1
    EXPECT_EQ(page->tabBar()->count(), 2);
    press(page->stateButtons()[1], 2);
    tap(page->entryRows()[2]); // the added one
    EXPECT_EQ(page->edits().selectedKey(), "r7");
    press(page->stateButtons()[0], 0);
    tap(page->entryRows()[1]); // the member without groups
    EXPECT_EQ(page->tabBar()->count(), 0);
    EXPECT_TRUE(page->stateButtons().isEmpty());

    backend.setAnswer(kSave, FakeAnswer::okWithoutBody());
    saveAndWait(*page);
    const Json body = lastSaved();
    ASSERT_EQ(body.size(), 5u);
    EXPECT_EQ(body[0]["permissionsIds"][1]["authorizeFlag"], "success");
    EXPECT_EQ(body[4], Json::parse(R"({"roleOrUser":"r7","type":"role","permissionsIds":[
        {"id":"p1","authorizeFlag":"stop"},{"id":"p2","authorizeFlag":"extends"},{"id":"p3","authorizeFlag":"extends"}]})"));
}

TEST_F(OverridePageTest, AFailedSaveKeepsTheEditsAndResetReturnsToTheSavedState) {
    backend.setAnswer(kLoad, FakeAnswer::ok(stored()));
    auto page = open();
    press(page->stateButtons()[0], 2);
    backend.enqueue(kSave, FakeAnswer::envelope(500, "服务器繁忙"));
    saveAndWait(*page);
    EXPECT_EQ(ctx.toasts().errors(), (QStringList{"服务器繁忙", t::kSaveFailedPrefix + "服务器繁忙"}));
    EXPECT_TRUE(page->saveBar()->isVisible());
    EXPECT_EQ(page->stateButtons()[0]->flag(), "success");

    backend.setAnswer(kSave, FakeAnswer::okWithoutBody());
    saveAndWait(*page);
    EXPECT_EQ(backend.count(kSave), 2);
    EXPECT_EQ(lastSaved()[0]["permissionsIds"][0]["authorizeFlag"], "success");

    // Later edits are reset to what was saved, not to what was loaded.
    page->removeEntry("r1");
    EXPECT_EQ(page->entryRows().size(), 1);
    EXPECT_EQ(page->edits().selectedKey(), "cu-2");
    page->saveBar()->resetButton()->click();
    EXPECT_EQ(page->entryRows().size(), 2);
    EXPECT_EQ(page->edits().selectedKey(), "r1");
    EXPECT_EQ(page->stateButtons()[0]->flag(), "success");
    EXPECT_FALSE(page->saveBar()->isVisible());
}

TEST_F(OverridePageTest, RemovingTheLastEntryBringsBackTheEmptyText) {
    backend.setAnswer(kLoad, FakeAnswer::ok(Json::array({stored()[1]})));
    auto page = open();
    ASSERT_EQ(page->entryRows().size(), 1);
    QWidget* trash = PermissionOverridePage::trashOf(page->entryRows()[0]);
    ASSERT_TRUE(trash);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(page->entryRows()[0], &enter);
    EXPECT_TRUE(trash->isVisibleTo(page->entryRows()[0]));
    tap(trash);
    QApplication::processEvents();
    EXPECT_TRUE(page->entryRows().isEmpty());
    EXPECT_TRUE(page->showsEmptyText());
    EXPECT_EQ(page->tabBar(), nullptr);
    EXPECT_TRUE(page->saveBar()->isVisible());
}

TEST_F(OverridePageTest, AFailedLoadAllowsNoAdding) {
    backend.setAnswer(kLoad, FakeAnswer::envelope(500, "无权限"));
    auto page = open();
    EXPECT_TRUE(page->showsEmptyText());
    EXPECT_FALSE(page->addButton()->isEnabled());
    tap(page->addButton());
    EXPECT_FALSE(page->addPopup()->isOpen());
    page->addRoleOrMember(roleChoice("r7", "活跃成员"));
    EXPECT_TRUE(page->entryRows().isEmpty());
    EXPECT_FALSE(page->hasChanges());
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"无权限"});
}

TEST_F(OverridePageTest, NothingCanBeEditedWhileASaveRuns) {
    backend.setAnswer(kLoad, FakeAnswer::ok(stored()));
    auto page = open();
    press(page->stateButtons()[0], 1);
    backend.setAnswer(kSave, FakeAnswer::okWithoutBody().heldBack());
    page->saveBar()->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(page->isSaving());
    EXPECT_FALSE(page->addButton()->isEnabled());
    EXPECT_FALSE(PermissionOverridePage::trashOf(page->entryRows()[0])->isEnabled());
    EXPECT_TRUE(page->stateButtons()[0]->isInert());
    press(page->stateButtons()[0], 2);
    page->removeEntry("r1");
    page->addRoleOrMember(roleChoice("r7", "活跃成员"));
    page->saveBar()->resetButton()->click();
    page->save(); // a second save while one runs
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && settled(); }));
    EXPECT_EQ(backend.count(kSave), 1);
    EXPECT_EQ(page->edits().entries().size(), 4);
    EXPECT_EQ(page->stateButtons()[0]->flag(), "extends");
    EXPECT_FALSE(page->hasChanges());
    EXPECT_TRUE(page->addButton()->isEnabled());
}

TEST_F(OverridePageTest, EachLevelUsesItsEndpointsAndPicker) {
    struct Case {
        bool group;
        QString load;
        QString save;
        QString picker;
        QString key;
        QString title;
    };
    const Case cases[] = {
        {false, kLoad, kSave, "/channelSonPermissions/getRolesUsers", "channelSonId", t::kChannelTitle},
        {true, "/channelSonGroupPermissions/getSonPermissions/s1",
         "/channelSonGroupPermissions/saveSonPermissions/s1", "/channelSonGroupPermissions/getRolesUsers",
         "channelSonGroupId", t::kGroupTitle},
    };
    const Json picked = Json::parse(R"({"list":[{"id":"cu-5","userId":"10005","nickname":"橘子汽水",
        "nicknameCode":"橘子汽水#5201","headPortrait":""}],"isNested":false,"totalCount":1,"totalPages":1,
        "roleList":[{"id":"r1","roleName":"管理员"}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        backend.setAnswer(c.load, FakeAnswer::ok(Json::array()));
        backend.setAnswer(c.save, FakeAnswer::okWithoutBody());
        backend.setAnswer(c.picker, FakeAnswer::ok(picked));
        std::unique_ptr<PermissionOverridePage> page;
        if (c.group)
            page = open<GroupPermissionPage>();
        else
            page = open<ChannelPermissionSettingsPage>();
        EXPECT_EQ(page->level().title, c.title);
        EXPECT_EQ(page->level().pickerKind, c.group ? t::kSonGroup : t::kSonChannel);

        // Every opening shows a fresh picker that asks for page 1 again.
        for (int opening = 0; opening < 2; ++opening) {
            page->addButton()->click();
            ASSERT_TRUE(page->addPopup()->isOpen());
            ASSERT_TRUE(waitUntil([&] { return settled(); }));
            EXPECT_EQ(backend.count(c.picker), opening + 1);
            EXPECT_EQ(backend.requestsTo(c.picker).back().queryValue(c.key), "s1");
            if (opening == 0)
                page->popupController()->hideOverlay();
        }
        auto* picker = qobject_cast<GroupRoleMemberPopup*>(page->addPopup()->panel()->content());
        ASSERT_TRUE(picker);
        ASSERT_TRUE(waitUntil([&] { return !picker->isLoading(); }));
        EXPECT_EQ(picker->width(), 220);
        picker->choose(3); // the member
        EXPECT_FALSE(page->addPopup()->isOpen());
        ASSERT_EQ(page->entryRows().size(), 1);
        EXPECT_EQ(page->edits().selectedKey(), "cu-5");
        EXPECT_EQ(diag.contains(t::kChosenLine + "cu-5"), c.group);

        saveAndWait(*page);
        EXPECT_EQ(backend.count(c.save), 1);
        EXPECT_EQ(backend.requestsTo(c.save).back().json()[0]["type"], "user");
    }
}
