// The editing rules of the permission override editors, without a widget.
#include "models/channel/channel_son_group_permissions.h"
#include "widgets/channel/permission_override_edits.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

namespace flag = authorize_flag;
using Entry = ChannelSonGroupPermissionsModel;

// Two catalogue groups: g1 (p1, p2) and g2 (p3).
PermissionOverrideEdits::Catalogue catalogue() {
    return {ChannelPermissionsGroupSimpleModel::fromJson(Json::parse(R"({"id":"g1","groupName":"常规权限",
            "channelPermissions":[{"id":"p1","permissionsGroupId":"g1","permissionsTitle":"管理服务器",
            "permissionsSubtitle":"a","permissionsKey":"edit_channel"},{"id":"p2","permissionsKey":"edit_role"}]})")),
            ChannelPermissionsGroupSimpleModel::fromJson(
                Json::parse(R"({"id":"g2","groupName":"成员权限","channelPermissions":[{"id":"p3"}]})"))};
}

Entry entry(const char* key, const char* type, std::vector<const char*> flags) {
    Json items = Json::array();
    for (size_t i = 0; i < flags.size(); ++i)
        items.push_back(Json{{"id", "p" + std::to_string(i + 1)},
                             {"authorizeFlag", flags[i] ? Json(flags[i]) : Json(nullptr)}});
    Json j = {{"id", std::string("ov-") + key},
              {"roleOrUser", key},
              {"type", type},
              {"permissionsGroup", Json::array({Json{{"id", "g1"}, {"channelPermissions", items}}})}};
    if (std::string(type) == "role")
        j["role"] = Json{{"id", key}, {"roleName", key}};
    else
        j["user"] = Json{{"channelUserId", key}, {"nickname", key}};
    return Entry::fromJson(j);
}

RoleMemberChoice roleChoice(const char* id) {
    ChannelRole role;
    role.id = id;
    role.roleName = QStringLiteral("管理员");
    return {role, std::nullopt};
}

RoleMemberChoice memberChoice(const char* id) {
    return {std::nullopt, ChannelSonRoleUser{id, "u-" + QString(id), "晚风", "晚风#0715", "/a.png"}};
}

QStringList keys(const PermissionOverrideEdits& edits) {
    QStringList out;
    for (const Entry& e : edits.entries())
        out << PermissionOverrideEdits::keyOf(e);
    return out;
}

} // namespace

TEST(PermissionOverrideEdits, AddingBuildsTheCatalogueOnInheritAndSelectsTheEntry) {
    PermissionOverrideEdits edits;
    edits.load({});
    edits.setCatalogue(catalogue());
    ASSERT_TRUE(edits.add(memberChoice("cu-2")));
    EXPECT_TRUE(edits.hasChanges());
    EXPECT_EQ(edits.selectedKey(), "cu-2");
    const Entry& added = edits.entries().at(0);
    EXPECT_EQ(added.id, QString());
    EXPECT_EQ(added.type, "user");
    ASSERT_TRUE(added.user);
    EXPECT_EQ(added.user->channelUserId, "cu-2");
    EXPECT_EQ(added.user->userId, "u-cu-2");
    EXPECT_EQ(added.user->nicknameCode, "晚风#0715");
    const QList<ChannelPermissionsGroupModel> groups = edits.currentGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].groupName, "常规权限");
    ASSERT_EQ(groups[0].channelPermissions->size(), 2);
    EXPECT_EQ((*groups[0].channelPermissions)[0].permissionsTitle, "管理服务器");
    for (const ChannelPermissionsGroupModel& g : groups)
        for (const ChannelPermissionItemModel& item : *g.channelPermissions)
            EXPECT_EQ(item.authorizeFlag, flag::kExtends);
    EXPECT_TRUE(edits.baseline().isEmpty());
}

TEST(PermissionOverrideEdits, DuplicatesAndChoicesBeforeTheCatalogueChangeNothing) {
    PermissionOverrideEdits edits;
    edits.load({entry("r1", "role", {"stop"}), entry("cu-2", "user", {})});
    EXPECT_FALSE(edits.add(roleChoice("r9"))); // no catalogue yet
    edits.setCatalogue(catalogue());
    edits.select("cu-2");
    EXPECT_FALSE(edits.add(roleChoice("r1")));
    EXPECT_FALSE(edits.add(memberChoice("cu-2")));
    EXPECT_EQ(keys(edits), (QStringList{"r1", "cu-2"}));
    EXPECT_EQ(edits.selectedKey(), "cu-2");
    EXPECT_FALSE(edits.hasChanges());
}

TEST(PermissionOverrideEdits, RemovingSelectsTheFirstRemainingEntry) {
    struct Case {
        const char* name;
        const char* selected;
        const char* removed;
        QStringList left;
        QString nowSelected;
    };
    const Case cases[] = {
        {"the selected one", "b", "b", {"a", "c"}, "a"},
        {"another one", "c", "b", {"a", "c"}, "a"},
        {"the first one", "a", "a", {"b", "c"}, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PermissionOverrideEdits edits;
        edits.load({entry("a", "role", {}), entry("b", "user", {}), entry("c", "role", {})});
        edits.select(c.selected);
        edits.remove(c.removed);
        EXPECT_EQ(keys(edits), c.left);
        EXPECT_EQ(edits.selectedKey(), c.nowSelected);
        EXPECT_TRUE(edits.hasChanges());
    }
    PermissionOverrideEdits last;
    last.load({entry("a", "role", {})});
    last.remove("a");
    EXPECT_TRUE(last.isEmpty());
    EXPECT_EQ(last.selectedIndex(), -1);
    EXPECT_TRUE(last.currentGroups().isEmpty());
    EXPECT_TRUE(last.hasChanges());
}

TEST(PermissionOverrideEdits, EditsLandInTheSelectedEntryOfTheWorkingList) {
    PermissionOverrideEdits edits;
    edits.load({entry("a", "role", {"success", "success"}), entry("b", "user", {"extends", "extends"})});
    edits.select("b");
    EXPECT_TRUE(edits.setPermission(0, 1, flag::kStop));
    // Back to its loaded state: still a change, never compared with the baseline.
    EXPECT_TRUE(edits.setPermission(0, 1, flag::kExtends));
    EXPECT_TRUE(edits.setPermission(0, 0, flag::kSuccess));
    EXPECT_TRUE(edits.hasChanges());
    EXPECT_FALSE(edits.setPermission(0, 0, flag::kSuccess)); // its current state
    EXPECT_FALSE(edits.setPermission(1, 0, flag::kStop));    // no such group
    EXPECT_FALSE(edits.setPermission(0, 5, flag::kStop));    // no such permission

    const Json body = edits.saveBody();
    EXPECT_EQ(body[1]["permissionsIds"][0]["authorizeFlag"], "success");
    EXPECT_EQ(body[1]["permissionsIds"][1]["authorizeFlag"], "extends");
    EXPECT_EQ(body[0]["permissionsIds"][0]["authorizeFlag"], "success"); // untouched
    // The baseline was never shared with the working list.
    EXPECT_EQ((*(*edits.baseline()[1].permissionsGroup)[0].channelPermissions)[0].authorizeFlag, "extends");
}

TEST(PermissionOverrideEdits, ResetReturnsToTheLastSavedState) {
    PermissionOverrideEdits edits;
    edits.load({entry("a", "role", {"extends"})});
    edits.setCatalogue(catalogue());
    edits.setPermission(0, 0, flag::kStop);
    edits.add(roleChoice("r2"));
    edits.markSaved(edits.entries());
    EXPECT_FALSE(edits.hasChanges());

    edits.remove("a");
    edits.reset();
    EXPECT_EQ(keys(edits), (QStringList{"a", "r2"}));
    EXPECT_EQ(edits.selectedKey(), "a");
    EXPECT_EQ(edits.currentGroups()[0].channelPermissions->at(0).authorizeFlag, flag::kStop);
    EXPECT_FALSE(edits.hasChanges());

    PermissionOverrideEdits empty;
    empty.load({});
    empty.setCatalogue(catalogue());
    empty.add(roleChoice("r1"));
    empty.reset();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.selectedIndex(), -1);
}
