// The role editor page against the fake backend: loading, editing, saving and the fixed role.
#include "channel_page_fixture.h"
#include "support/run_task.h"
#include "widgets/channel/channel_settings_overlay.h"
#include "widgets/channel/color_selector.h"
#include "widgets/channel/permission_settings_page.h"
#include "widgets/channel/permission_settings_skeleton.h"
#include "widgets/channel/role_item.h"
#include "widgets/channel/role_texts.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/save_bar.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::role_texts;

namespace {

const QString kRoles = QStringLiteral("/channelRole/getRolePermissions/c1");
const QString kSave = QStringLiteral("/channelRole/saveRolePermissions/c1");

// A role over the groups "常规权限" (p1, p2) and "成员权限" (p3), `grants` switching them on in order.
Json roleJson(const char* id, const char* name, const char* mark, const char* color, Json type,
              std::vector<bool> grants = {false, false, false}) {
    const auto permission = [&](const char* pid, const char* group, int at) {
        return Json{{"id", pid},
                    {"permissionsGroupId", group},
                    {"permissionsTitle", std::string("权限 ") + pid},
                    {"permissionsSubtitle", "说明"},
                    {"permissionsKey", "edit_role"},
                    {"isAuthorize", bool(grants[size_t(at)])}};
    };
    Json role = {{"id", id}, {"roleName", name}, {"roleColor", color}};
    if (!type.is_discarded())
        role["roleColorType"] = type;
    role["roleMark"] = mark;
    role["rolePermissions"] = Json::array();
    role["permissionsGroup"] = Json::array(
        {Json{{"id", "g1"},
              {"groupName", "常规权限"},
              {"channelPermissions", Json::array({permission("p1", "g1", 0), permission("p2", "g1", 1)})}},
         Json{{"id", "g2"},
              {"groupName", "成员权限"},
              {"channelPermissions", Json::array({permission("p3", "g2", 2)})}}});
    return role;
}

Json server() {
    return Json::array(
        {roleJson("r-all", "全体成员", "all", "#DEFAULT", "single", {false, false, true}),
         roleJson("r-admin", "管理员", "custom", "#3498DBFF", nullptr, {true, false, true}),
         roleJson("r-active", "活跃成员", "custom", "#2ECC71FF", Json(Json::value_t::discarded))});
}

class RoleEditorTest : public ChannelUiTest {
protected:
    std::unique_ptr<PermissionSettingsPage> open() {
        auto page = std::make_unique<PermissionSettingsPage>("c1");
        page->resize(1000, 700);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading() && settled(); }));
        return page;
    }
    void saveAndWait(PermissionSettingsPage& page) {
        page.save();
        ASSERT_TRUE(waitUntil([&] { return !page.isEditingBlocked() && settled(); }));
    }
    static void toggle(AppSwitch* s) { QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center()); }
    static QStringList names(const PermissionSettingsPage& page) {
        QStringList out;
        for (RoleItem* item : page.roleItems())
            out << item->name();
        return out;
    }
};

} // namespace

TEST_F(RoleEditorTest, EmptyAnswerAndFailedLoadShowNoRoles) {
    backend.enqueue(kRoles, FakeAnswer::ok(Json::array()));
    backend.enqueue(kRoles, FakeAnswer::envelope(500, "无权限"));
    for (const char* what : {"empty", "failed"}) {
        SCOPED_TRACE(what);
        auto page = open();
        EXPECT_EQ(page->currentView(), page->emptyText());
        EXPECT_EQ(page->emptyText()->text(), t::kNoRoles);
        EXPECT_FALSE(page->saveBar()->isVisible());
        EXPECT_EQ(page->edits().tabNames(), QStringList{t::kRoleSettingsTab});
        if (page->tabBar()) {
            EXPECT_EQ(page->tabBar()->count(), 1);
        }
    }
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"无权限"}); // the API client's toast only
}

TEST_F(RoleEditorTest, LoadShowsRolesTabsAndTheSelectedRole) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    auto page = open();
    EXPECT_NE(page->currentView(), page->emptyText()); // the editor
    EXPECT_NE(page->currentView(), static_cast<QWidget*>(page->skeleton()));
    EXPECT_EQ(names(*page), (QStringList{"全体成员", "管理员", "活跃成员"}));
    ASSERT_NE(page->tabBar(), nullptr);
    ASSERT_EQ(page->tabBar()->count(), 3);
    EXPECT_EQ(page->tabBar()->tabText(2), "成员权限");
    EXPECT_EQ(page->nameField()->text(), "全体成员");
    EXPECT_TRUE(page->roleItems()[0]->isSelected());
    EXPECT_EQ(page->edits().roles()[2].roleColorType, "single"); // absent reads as single
    EXPECT_FALSE(page->saveBar()->isVisible());

    // Selecting another role keeps the open tab, which now shows that role's switches.
    page->tabBar()->setCurrentIndex(1);
    QTest::mouseClick(page->roleItems()[1], Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(page->tabBar()->currentIndex(), 1);
    EXPECT_EQ(page->nameField()->text(), "管理员");
    ASSERT_EQ(page->switches(1).size(), 2);
    EXPECT_TRUE(page->switches(1)[0]->isChecked());
    EXPECT_FALSE(page->switches(1)[1]->isChecked());
    EXPECT_EQ(page->colorSelector()->rules().input, "#3498DBFF");
    EXPECT_EQ(page->deleteButton()->text(), "删除管理员");
}

TEST_F(RoleEditorTest, TheFixedRole) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    backend.setAnswer(kSave, FakeAnswer::okWithoutBody());
    auto page = open();
    EXPECT_FALSE(page->nameField()->isEnabled());
    EXPECT_FALSE(page->deleteButton()->isEnabled());
    EXPECT_TRUE(page->colorSelector()->isInert());
    // Its switches and "清除角色权限" work.
    toggle(page->switches(1)[0]);
    EXPECT_TRUE(page->switches(1)[0]->isChecked());
    EXPECT_TRUE(page->saveBar()->isVisible());
    page->clearButton()->click();
    EXPECT_FALSE(page->switches(2)[0]->isChecked());
    saveAndWait(*page);
    const Json sent = backend.requestsTo(kSave).back().json();
    EXPECT_EQ(sent[0]["id"], "r-all");
    EXPECT_EQ(sent[0]["permissionsIds"], Json::array());

    // Another role's selector is live.
    QTest::mouseClick(page->roleItems()[1], Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(page->nameField()->isEnabled());
    EXPECT_FALSE(page->colorSelector()->isInert());
    EXPECT_TRUE(page->deleteButton()->isEnabled());
}

TEST_F(RoleEditorTest, DirtyEditsShowAndHideTheSaveBar) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    auto page = open();
    page->selectRole("r-admin");
    typeInto(page->nameField(), "版主");
    EXPECT_TRUE(page->saveBar()->isVisible());
    EXPECT_EQ(page->roleItems()[1]->name(), "版主");
    typeInto(page->nameField(), "管理员");
    EXPECT_FALSE(page->saveBar()->isVisible());
    toggle(page->switches(2)[0]);
    EXPECT_TRUE(page->hasChanges());
    toggle(page->switches(2)[0]);
    EXPECT_FALSE(page->hasChanges());
    // A colour choice is stored on the role and shown by the selector and the row.
    page->colorSelector()->kindButton("gradient")->click();
    EXPECT_EQ(page->edits().selectedRole()->roleColor, "#FE8C00FF,#F83600FF");
    EXPECT_EQ(page->colorSelector()->rules().selectedPresetGradient(), 0);
    EXPECT_TRUE(page->hasChanges());
    page->reset();
    EXPECT_FALSE(page->hasChanges());
    EXPECT_EQ(page->colorSelector()->rules().input, "#3498DBFF");
}

TEST_F(RoleEditorTest, NewRolesAndResetAfterDeletingOne) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    auto page = open();
    page->tabBar()->setCurrentIndex(2);
    page->newRoleButton()->click();
    EXPECT_EQ(page->tabBar()->currentIndex(), 0); // back to "角色设置"
    EXPECT_EQ(names(*page), (QStringList{"全体成员", "管理员", "新角色", "活跃成员"}));
    EXPECT_EQ(page->nameField()->text(), "新角色");
    EXPECT_TRUE(page->roleItems()[2]->isSelected());
    EXPECT_TRUE(QRegularExpression("^new_role_[0-9a-f]{8}$").match(page->edits().selectedId()).hasMatch());
    EXPECT_TRUE(page->saveBar()->isVisible());

    // Deleting the selected new role selects the first; reset keeps that selection and its name.
    page->deleteButton()->click();
    EXPECT_EQ(page->nameField()->text(), "全体成员");
    page->selectRole("r-active");
    page->deleteButton()->click();
    EXPECT_EQ(names(*page), (QStringList{"全体成员", "管理员"}));
    page->reset();
    EXPECT_EQ(names(*page), (QStringList{"全体成员", "管理员", "活跃成员"}));
    EXPECT_EQ(page->edits().selectedId(), "r-all");
    EXPECT_EQ(page->nameField()->text(), "全体成员");
    EXPECT_FALSE(page->saveBar()->isVisible());
}

TEST_F(RoleEditorTest, SaveBodyAndReloadOnlyForNewRoles) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    backend.setAnswer(kSave, FakeAnswer::okWithoutBody());
    auto page = open();
    page->selectRole("r-active");
    toggle(page->switches(2)[0]);
    toggle(page->switches(1)[1]);
    saveAndWait(*page);
    ASSERT_EQ(backend.count(kSave), 1);
    const Json golden = Json::parse(R"([
        {"id":"r-all","roleColor":"#DEFAULT","roleColorType":"single","roleName":"全体成员","permissionsIds":["p3"]},
        {"id":"r-admin","roleColor":"#3498DBFF","roleColorType":"single","roleName":"管理员","permissionsIds":["p1","p3"]},
        {"id":"r-active","roleColor":"#2ECC71FF","roleColorType":"single","roleName":"活跃成员","permissionsIds":["p2","p3"]}
    ])");
    EXPECT_EQ(backend.requestsTo(kSave).back().json().dump(), golden.dump()); // key order too
    EXPECT_FALSE(page->saveBar()->isVisible());
    EXPECT_TRUE(ctx.toasts().all().empty());
    EXPECT_EQ(backend.count(kRoles), 1); // nothing new: no reload

    // A new role is created once: after the save the roles are fetched again and carry real ids,
    // keeping the selected place and the open tab.
    page->newRoleButton()->click();
    typeInto(page->nameField(), "主播");
    page->tabBar()->setCurrentIndex(1);
    Json saved = server();
    Json made = roleJson("r-new", "主播", "custom", "#DEFAULT", "single");
    saved.insert(saved.begin() + 2, made);
    backend.setAnswer(kRoles, FakeAnswer::ok(saved));
    saveAndWait(*page);
    const Json second = backend.requestsTo(kSave).back().json();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_TRUE(RoleEdits::isTemporaryId(QString::fromStdString(second[2]["id"].get<std::string>())));
    EXPECT_EQ(second[2]["permissionsIds"], Json::array());
    EXPECT_EQ(backend.count(kRoles), 2);
    EXPECT_EQ(page->edits().selectedId(), "r-new");
    EXPECT_EQ(page->tabBar()->currentIndex(), 1);
    EXPECT_FALSE(page->hasChanges());

    toggle(page->switches(1)[0]);
    saveAndWait(*page);
    const Json third = backend.requestsTo(kSave).back().json();
    for (const Json& role : third)
        EXPECT_FALSE(RoleEdits::isTemporaryId(QString::fromStdString(role["id"].get<std::string>())));
    EXPECT_EQ(backend.count(kRoles), 2);
}

TEST_F(RoleEditorTest, FailedSaveKeepsTheEditsAndEditsAreBlockedWhileSaving) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    backend.enqueue(kSave, FakeAnswer::envelope(500, "保存失败"));
    backend.enqueue(kSave, FakeAnswer::okWithoutBody().heldBack());
    auto page = open();
    page->selectRole("r-admin");
    typeInto(page->nameField(), "版主");
    saveAndWait(*page);
    EXPECT_TRUE(page->hasChanges());
    EXPECT_TRUE(page->saveBar()->isVisible());
    EXPECT_EQ(page->nameField()->text(), "版主");
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"保存失败"});

    page->save();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(page->isSaving());
    EXPECT_TRUE(page->saveBar()->isSaving());
    EXPECT_FALSE(page->nameField()->isEnabled());
    EXPECT_FALSE(page->colorSelector()->isEnabled());
    EXPECT_FALSE(page->newRoleButton()->isEnabled());
    EXPECT_FALSE(page->clearButton()->isEnabled());
    EXPECT_FALSE(page->deleteButton()->isEnabled());
    EXPECT_FALSE(page->switches(1)[0]->isEnabled());
    page->addRole();
    page->clearPermissions();
    page->deleteRole();
    page->reset();
    page->save();
    EXPECT_EQ(page->edits().roles().size(), 3);
    EXPECT_EQ(page->edits().selectedRole()->roleName, "版主");

    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && settled(); }));
    EXPECT_EQ(backend.count(kSave), 2);
    EXPECT_FALSE(page->hasChanges());
    EXPECT_TRUE(page->nameField()->isEnabled());
}

TEST_F(RoleEditorTest, ARoleWithFewerGroupsShowsEmptyTabs) {
    Json roles = server();
    roles[1]["permissionsGroup"].erase(1); // "管理员" lacks the second group
    backend.setAnswer(kRoles, FakeAnswer::ok(roles));
    auto page = open();
    ASSERT_EQ(page->tabBar()->count(), 3); // from the first role
    page->selectRole("r-admin");
    page->tabBar()->setCurrentIndex(2);
    EXPECT_TRUE(page->switches(2).isEmpty());
    EXPECT_EQ(page->switches(1).size(), 2);
    page->clearButton()->click();
    EXPECT_TRUE(page->hasChanges());
    page->selectRole("r-active");
    EXPECT_EQ(page->switches(2).size(), 1);
}

TEST_F(RoleEditorTest, TheSkeletonShimmersWhileLoadingAndALateAnswerIsDropped) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()).heldBack());
    auto page = std::make_unique<PermissionSettingsPage>("c1");
    page->resize(1000, 700);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(page->isLoading());
    EXPECT_EQ(page->currentView(), static_cast<QWidget*>(page->skeleton()));
    EXPECT_TRUE(page->skeleton()->isShimmering());
    EXPECT_EQ(PermissionSettingsSkeleton::blocks(1000).size(), 2 + 6 + 4 + 8);
    page.reset(); // closed before the answer
    backend.releaseHeld();
    EXPECT_TRUE(waitUntil([&] { return settled(); }));
}

TEST_F(RoleEditorTest, TheServerSettingsOfferTheRoleEditor) {
    backend.setAnswer(kRoles, FakeAnswer::ok(server()));
    const SettingsMenu full = ChannelSettingsOverlay::fullMenu("c1", [] {});
    const SettingsMenuEntry* roles = nullptr;
    for (const SettingsMenuGroup& group : full)
        for (const SettingsMenuEntry& entry : group.entries)
            if (entry.title == t::kTitle)
                roles = &entry;
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(roles->permission, ChannelPermission::kEditRole);
    std::unique_ptr<QWidget> page(roles->createPage());
    auto* editor = qobject_cast<PermissionSettingsPage*>(page.get());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !editor->isLoading() && settled(); }));
    EXPECT_EQ(editor->roleItems().size(), 3);
}
