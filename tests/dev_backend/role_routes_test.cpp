// The demo server's roles as the role editor reads and saves them: the client's own API client
// against the backend in this process.
#include "api/channel/channel_role_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

const QString kOwned = QStringLiteral("20001");

class DemoRolesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerChannelRoutes(b); }
};

TEST_F(DemoRolesTest, TheOwnedServerSeedAndASaveThatCreatesRoles) {
    ChannelRoleApi roles(*api);
    const QList<RolePermissionDetail> seeded = test::runTask(roles.getRolePermissions(kOwned));
    QStringList names;
    for (const RolePermissionDetail& role : seeded) {
        names << role.roleName;
        ASSERT_EQ(role.permissionsGroup.size(), 3);
        EXPECT_EQ(role.permissionsGroup[0].groupName, "常规权限");
        EXPECT_EQ(role.permissionsGroup[1].groupName, "成员权限");
        EXPECT_EQ(role.permissionsGroup[2].groupName, "文字频道权限");
    }
    EXPECT_EQ(names,
              (QStringList{"服主", "管理员", "活跃成员", "副本指挥", "建筑大师", "夜猫子", "全体成员"}));
    EXPECT_EQ(seeded[0].roleColor, "#FE8C00FF,#F83600FF");
    EXPECT_EQ(seeded[0].roleColorType, "gradient");
    EXPECT_EQ(seeded.back().roleMark, "all");
    QStringList keys;
    for (const PermissionsRoleGroup& group : seeded[0].permissionsGroup)
        for (const ChannelRolePermission& p : group.channelPermissions) {
            keys << p.permissionsKey;
            EXPECT_TRUE(p.isAuthorize); // the owner holds every power
        }
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"add_message", "create_invite", "delete_channel", "delete_user",
                                 "edit_channel", "edit_role", "repeal_invite"}));

    // Every role is sent; one under a temporary id gets an id of its own, and the role list agrees.
    QList<RolePermissionSaveRequest> save;
    for (const RolePermissionDetail& role : seeded)
        save << RolePermissionSaveRequest{role.id, role.roleColor, role.roleColorType, role.roleName, {}};
    save.insert(3, RolePermissionSaveRequest{"new_role_0a1b2c3d", "#9B59B6FF", "single", "主播", {"p-send"}});
    test::runTask(roles.saveRolePermissions(kOwned, save));
    const QList<RolePermissionDetail> after = test::runTask(roles.getRolePermissions(kOwned));
    ASSERT_EQ(after.size(), 8);
    EXPECT_EQ(after[3].roleName, "主播");
    EXPECT_FALSE(after[3].id.startsWith("new_role_"));
    EXPECT_EQ(after[3].roleMark, "custom");
    EXPECT_TRUE(after[3].permissionsGroup[2].channelPermissions[0].isAuthorize);
    EXPECT_FALSE(after[0].permissionsGroup[0].channelPermissions[0].isAuthorize); // what was sent
    const QList<ChannelRole> list = test::runTask(roles.getChannelRoles(kOwned));
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list[3].id, after[3].id);
    EXPECT_EQ(list[3].roleName, "主播");
}

} // namespace
} // namespace orvo::dev
