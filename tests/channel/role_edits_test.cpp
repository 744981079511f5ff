// The role editor's rules: selection, new roles, edits, the dirty check, reset and the save body.
#include "widgets/channel/role_edits.h"
#include "widgets/channel/role_texts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// A role over the two groups "常规权限" (p1, p2) and "成员权限" (p3); `grants` switches them on
// in that order.
RolePermissionDetail role(const QString& id, const QString& name,
                          const QString& mark = QStringLiteral("custom"),
                          std::initializer_list<bool> grants = {false, false, false}) {
    RolePermissionDetail r;
    r.id = id;
    r.roleName = name;
    r.roleColor = QStringLiteral("#DEFAULT");
    r.roleMark = mark;
    const bool* g = grants.begin();
    const auto permission = [&](const char* pid, const char* group) {
        return ChannelRolePermission{QString::fromLatin1(pid),    QString::fromLatin1(group),
                                     QStringLiteral("标题"),      QStringLiteral("说明"),
                                     QStringLiteral("edit_role"), *g++};
    };
    r.permissionsGroup = {
        PermissionsRoleGroup{QStringLiteral("g1"),
                             QStringLiteral("常规权限"),
                             {permission("p1", "g1"), permission("p2", "g1")}},
        PermissionsRoleGroup{QStringLiteral("g2"), QStringLiteral("成员权限"), {permission("p3", "g2")}},
    };
    return r;
}

QList<RolePermissionDetail> server() {
    return {role("all", "全体成员", "all"), role("admin", "管理员", "custom", {true, false, true}),
            role("active", "活跃成员")};
}

} // namespace

TEST(RoleEdits, LoadSelectsTheFirstRoleAndNamesTheTabs) {
    RoleEdits edits;
    EXPECT_EQ(edits.selectedRole(), nullptr);
    EXPECT_EQ(edits.tabNames(), QStringList{"角色设置"});
    edits.load(server());
    EXPECT_EQ(edits.selectedId(), "all");
    EXPECT_EQ(edits.tabNames(), (QStringList{"角色设置", "常规权限", "成员权限"}));
    EXPECT_FALSE(edits.hasChanges());
    // A selection that matches no role shows the first.
    edits.select(QStringLiteral("gone"));
    EXPECT_EQ(edits.selectedRole()->id, "all");
    // A reload keeps the position.
    edits.load(server(), 2);
    EXPECT_EQ(edits.selectedId(), "active");
    edits.load(server(), 7);
    EXPECT_EQ(edits.selectedId(), "active");
    edits.load({});
    EXPECT_TRUE(edits.isEmpty());
    EXPECT_EQ(edits.selectedId(), "");
}

TEST(RoleEdits, DirtyCheck) {
    struct Case {
        const char* name;
        std::function<void(RoleEdits&)> edit;
        bool dirty;
    };
    const Case cases[] = {
        {"rename", [](RoleEdits& e) { e.select("admin"), e.rename("版主"); }, true},
        {"rename and type the old name back",
         [](RoleEdits& e) { e.select("admin"), e.rename("版"), e.rename("管理员"); }, false},
        {"recolour", [](RoleEdits& e) { e.select("admin"), e.setColor("#3498DBFF", "single"); }, true},
        {"kind only", [](RoleEdits& e) { e.select("admin"), e.setColor("#DEFAULT", "gradient"); }, true},
        {"toggle a switch", [](RoleEdits& e) { e.setPermission(1, 0, true); }, true},
        {"toggle a switch and back",
         [](RoleEdits& e) { e.setPermission(1, 0, true), e.setPermission(1, 0, false); }, false},
        {"clear the role's permissions", [](RoleEdits& e) { e.select("admin"), e.clearPermissions(); }, true},
        {"clear a role without any", [](RoleEdits& e) { e.select("active"), e.clearPermissions(); }, false},
        {"delete one and add one: same length, still dirty",
         [](RoleEdits& e) { e.select("admin"), e.deleteSelected(), e.addRole(); }, true},
        {"a length change", [](RoleEdits& e) { e.select("active"), e.deleteSelected(); }, true},
        {"new role", [](RoleEdits& e) { e.addRole(); }, true},
        {"the fixed role keeps its name and colour",
         [](RoleEdits& e) { e.rename("所有人"), e.setColor("#3498DBFF", "single"), e.deleteSelected(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleEdits edits;
        edits.load(server());
        c.edit(edits);
        EXPECT_EQ(edits.hasChanges(), c.dirty);
    }
}

TEST(RoleEdits, DirtyCheckOverUnevenLayoutsAndEmptyIds) {
    // A role whose id is empty always counts as a change.
    RolePermissionDetail unnamed = role("", "无名");
    RoleEdits edits;
    edits.load({role("all", "全体成员", "all"), unnamed});
    EXPECT_TRUE(edits.hasChanges());

    // Roles of different group layouts: a missing group or permission is a difference, never a
    // read out of range.
    RolePermissionDetail fewer = role("b", "少");
    fewer.permissionsGroup.removeLast();
    RolePermissionDetail shorter = role("c", "短");
    shorter.permissionsGroup[0].channelPermissions.removeLast();
    edits.load({role("a", "全", "all"), fewer, shorter});
    EXPECT_FALSE(edits.hasChanges());
    edits.select(QStringLiteral("b"));
    edits.setPermission(1, 0, true); // beyond its groups: nothing
    edits.setPermission(0, 5, true);
    EXPECT_FALSE(edits.hasChanges());
    edits.select(QStringLiteral("c"));
    edits.setPermission(0, 0, true);
    EXPECT_TRUE(edits.hasChanges());
    // A new role copies the first role's layout, whatever the selected role's.
    edits.reset();
    edits.select(QStringLiteral("b"));
    edits.addRole();
    EXPECT_EQ(edits.selectedRole()->permissionsGroup.size(), 2);
    EXPECT_TRUE(edits.hasChanges());
}

TEST(RoleEdits, NewRoles) {
    RoleEdits none;
    EXPECT_FALSE(none.addRole()); // nothing on an empty list
    EXPECT_TRUE(none.isEmpty());

    RoleEdits single;
    single.load({role("all", "全体成员", "all", {true, true, true})});
    ASSERT_TRUE(single.addRole());
    EXPECT_EQ(single.roles().at(0).id, single.selectedId()); // before the only role
    EXPECT_EQ(single.roles().at(1).id, "all");

    RoleEdits edits;
    edits.load(server());
    ASSERT_TRUE(edits.addRole());
    const QString first = edits.selectedId();
    ASSERT_TRUE(edits.addRole());
    const QString second = edits.selectedId();
    const QRegularExpression form(QStringLiteral("^new_role_[0-9a-f]{8}$"));
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
    // Both before the last role, the second after the first.
    QStringList ids;
    for (const auto& r : edits.roles())
        ids << r.id;
    EXPECT_EQ(ids, (QStringList{"all", "admin", first, second, "active"}));
    const RolePermissionDetail& made = *edits.selectedRole();
    EXPECT_EQ(made.roleName, "新角色");
    EXPECT_EQ(made.roleColor, "#DEFAULT");
    EXPECT_EQ(made.roleColorType, "single");
    EXPECT_EQ(made.roleMark, "custom");
    EXPECT_TRUE(made.rolePermissions.isEmpty());
    // The first role's groups, every switch off.
    ASSERT_EQ(made.permissionsGroup.size(), 2);
    EXPECT_EQ(made.permissionsGroup[0].channelPermissions[1].id, "p2");
    EXPECT_TRUE(edits.saveRequests()[3].permissionsIds.isEmpty());
    EXPECT_TRUE(RoleEdits::isTemporaryId(second));
    EXPECT_FALSE(RoleEdits::isTemporaryId(QStringLiteral("admin")));
}

TEST(RoleEdits, TemporaryIdsAreFreshEvenWhenTheDigitsRepeat) {
    int draws = 0;
    // The first eight draws spell the id of the first new role again.
    RoleEdits edits([&draws] { return draws++ < 16 ? 10 : 3; });
    edits.load(server());
    edits.addRole();
    edits.addRole();
    EXPECT_EQ(edits.roles().at(2).id, "new_role_aaaaaaaa");
    EXPECT_EQ(edits.roles().at(3).id, "new_role_33333333");
}

TEST(RoleEdits, DeleteAndReset) {
    RoleEdits edits;
    edits.load(server());
    edits.select(QStringLiteral("admin"));
    edits.deleteSelected();
    EXPECT_EQ(edits.selectedId(), "all"); // the first remaining
    EXPECT_EQ(edits.roles().size(), 2);
    // The fixed role cannot go.
    edits.deleteSelected();
    EXPECT_EQ(edits.roles().size(), 2);

    // Reset after deleting a selected new role: the first role is selected.
    edits.load(server());
    edits.addRole();
    edits.deleteSelected();
    edits.addRole();
    edits.reset();
    EXPECT_FALSE(edits.hasChanges());
    EXPECT_EQ(edits.roles().size(), 3);
    EXPECT_EQ(edits.selectedId(), "all");

    // Reset keeps a selected role that still exists.
    edits.select(QStringLiteral("active"));
    edits.rename(QStringLiteral("老成员"));
    edits.reset();
    EXPECT_EQ(edits.selectedId(), "active");
    EXPECT_EQ(edits.selectedRole()->roleName, "活跃成员");

    // Without an "all" role the last one can go.
    edits.load({role("x", "唯一")});
    edits.deleteSelected();
    EXPECT_TRUE(edits.isEmpty());
}

TEST(RoleEdits, SaveRequestsAndBaseline) {
    RoleEdits edits;
    edits.load(server());
    edits.setPermission(0, 1, true); // the fixed role's switches work
    edits.select(QStringLiteral("admin"));
    edits.setColor(QStringLiteral("#FE8C00FF,#F83600FF"), QStringLiteral("gradient"));
    const QList<RolePermissionSaveRequest> requests = edits.saveRequests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].id, "all");
    EXPECT_EQ(requests[0].permissionsIds, QStringList{"p2"});
    EXPECT_EQ(requests[1].roleColor, "#FE8C00FF,#F83600FF");
    EXPECT_EQ(requests[1].roleColorType, "gradient");
    EXPECT_EQ(requests[1].permissionsIds, (QStringList{"p1", "p3"})); // group after group
    EXPECT_TRUE(requests[2].permissionsIds.isEmpty());

    edits.markSaved(edits.roles());
    EXPECT_FALSE(edits.hasChanges());
    EXPECT_EQ(edits.baseline()[1].roleColorType, "gradient");
}
