// The role, member, override and message clients of a server: request shapes against the fake
// backend, and how their records read and copy.
#include "api/channel/channel_permissions_group_api.h"
#include "api/channel/channel_role_api.h"
#include "api/channel/channel_son_group_permissions_api.h"
#include "api/channel/channel_son_permissions_api.h"
#include "api/channel/channel_son_record_api.h"
#include "api/channel/channel_user_api.h"
#include "api/channel/channel_user_role_api.h"
#include "models/shared_texts.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/channel_chat_service.h"

#include <functional>
#include <gtest/gtest.h>

namespace orvo {
namespace {

using test::FakeAnswer;
using test::runTask;

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

Json json(const char* text) {
    return parseJson(QByteArray(text));
}

class ChannelMemberClientsTest : public ::testing::Test {
protected:
    ChannelMemberClientsTest() { api = &test::provideApiServices(ctx.context(), backend); }

    void answer(const QString& path, std::optional<Json> body) {
        backend.setAnswer(path, body ? FakeAnswer::ok(*body) : FakeAnswer::okWithoutBody());
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    ApiService* api = nullptr;
};

struct ShapeCase {
    const char* name;
    std::function<QCoro::Task<>(ApiService&)> call;
    const char* method;
    const char* path;  // as sent, percent-encoded
    const char* query; // as sent, nullptr for none
    const char* body;  // nullptr for a GET
};

RolePermissionSaveRequest saveRequest(const char* id, QStringList ids) {
    return RolePermissionSaveRequest{id, "#FF0000FF", "single", "管理员", std::move(ids)};
}

std::vector<ShapeCase> shapeCases() {
    return {
        {"roles", [](ApiService& a) { return ignore(ChannelRoleApi(a).getChannelRoles("c/1")); }, "GET",
         "/api/channelRole/getChannelRoles/c%2F1", nullptr, nullptr},
        {"roles with permissions",
         [](ApiService& a) { return ignore(ChannelRoleApi(a).getRolePermissions("c1")); }, "GET",
         "/api/channelRole/getRolePermissions/c1", nullptr, nullptr},
        {"save two roles, five keys each",
         [](ApiService& a) {
             return ChannelRoleApi(a).saveRolePermissions(
                 "c1", {saveRequest("r1", {"p1", "p2"}), saveRequest("new_role_1", {})});
         },
         "POST", "/api/channelRole/saveRolePermissions/c1", nullptr,
         R"([{"id":"r1","roleColor":"#FF0000FF","roleColorType":"single","roleName":"管理员",)"
         R"("permissionsIds":["p1","p2"]},{"id":"new_role_1","roleColor":"#FF0000FF","roleColorType":"single",)"
         R"("roleName":"管理员","permissionsIds":[]}])"},
        {"member roles, none",
         [](ApiService& a) { return ChannelUserRoleApi(a).updateUserRoles("c1", {}, "u1"); }, "POST",
         "/api/channelUserRole/updateUserRoles", nullptr, R"({"channelId":"c1","userId":"u1","roleIds":[]})"},
        {"sub-channel overrides",
         [](ApiService& a) { return ignore(ChannelSonPermissionsApi(a).getSonPermissions("s 1")); }, "GET",
         "/api/channelSonPermissions/getSonPermissions/s%201", nullptr, nullptr},
        {"save sub-channel overrides unchanged",
         [](ApiService& a) {
             return ChannelSonPermissionsApi(a).saveSonPermissions("s1", json(R"([{"roleOrUser":"r1"}])"));
         },
         "POST", "/api/channelSonPermissions/saveSonPermissions/s1", nullptr, R"([{"roleOrUser":"r1"}])"},
        {"sub-channel picker, empty keyword left out",
         [](ApiService& a) {
             return ignore(
                 ChannelSonPermissionsApi(a).getRolesUsers("s1", QString(), PaginationParams{2, 20}));
         },
         "GET", "/api/channelSonPermissions/getRolesUsers", "currentPage=2&pageSize=20&channelSonId=s1",
         nullptr},
        {"group picker with a keyword",
         [](ApiService& a) {
             return ignore(
                 ChannelSonGroupPermissionsApi(a).getRolesUsers("g1", QString("ab"), PaginationParams{}));
         },
         "GET", "/api/channelSonGroupPermissions/getRolesUsers",
         "currentPage=1&pageSize=20&channelSonGroupId=g1&keyword=ab", nullptr},
        {"group overrides",
         [](ApiService& a) { return ignore(ChannelSonGroupPermissionsApi(a).getSonPermissions("g1")); },
         "GET", "/api/channelSonGroupPermissions/getSonPermissions/g1", nullptr, nullptr},
        {"save group overrides",
         [](ApiService& a) {
             return ChannelSonGroupPermissionsApi(a).saveSonPermissions("g1", Json::array());
         },
         "POST", "/api/channelSonGroupPermissions/saveSonPermissions/g1", nullptr, "[]"},
        {"catalogue",
         [](ApiService& a) { return ignore(ChannelPermissionsGroupApi(a).getPermissionsByGroup()); }, "GET",
         "/api/channelPermissionsGroup/getPermissionsByGroup", nullptr, nullptr},
        {"member page of 50", [](ApiService& a) { return ignore(ChannelUserApi(a).getChannelUser("c1", 3)); },
         "GET", "/api/channelUser/getChannelUser", "channelId=c1&currentPage=3&pageSize=50", nullptr},
        {"settings page, no role and no keyword",
         [](ApiService& a) {
             return ignore(ChannelUserApi(a).getChannelUserBySetting("c1", std::nullopt, 1, std::nullopt));
         },
         "GET", "/api/channelUser/getChannelUserBySetting", "channelId=c1&currentPage=1&pageSize=20",
         nullptr},
        {"settings page, role and keyword",
         [](ApiService& a) {
             return ignore(ChannelUserApi(a).getChannelUserBySetting("c1", QString("r1"), 2, QString("风")));
         },
         "GET", "/api/channelUser/getChannelUserBySetting",
         "channelId=c1&channelRoleId=r1&keyword=%E9%A3%8E&currentPage=2&pageSize=20", nullptr},
        {"kick", [](ApiService& a) { return ChannelUserApi(a).kickChannelUser("c1", "cu1"); }, "POST",
         "/api/channelUser/kickChannelUser", nullptr, R"({"channelId":"c1","channelUserId":"cu1"})"},
        {"message page, the key spelled subChannel",
         [](ApiService& a) { return ignore(ChannelSonRecordApi(a).getChannelRecord(2, "s1")); }, "GET",
         "/api/channelSonRecord/getChannelRecord", "subChannel=s1&currentPage=2&pageSize=50", nullptr},
        {"send", [](ApiService& a) { return ChannelSonRecordApi(a).sendMessage("s1", "{}", "game_invite"); },
         "POST", "/api/channelSonRecord/sendByChannel", nullptr,
         R"({"channelSonId":"s1","content":"{}","type":"game_invite"})"},
    };
}

TEST_F(ChannelMemberClientsTest, RequestShapes) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.clearScripts();
        const QString path = QString::fromUtf8(c.path);
        backend.setHandler(QUrl::fromPercentEncoding(path.mid(4).toUtf8()),
                           [](const test::FakeRequest&) { return FakeAnswer::okWithoutBody(); });
        try {
            runTask(c.call(*api));
        } catch (const std::exception&) {
            // Some readers refuse an answer without a body; only the request matters here.
        }
        ASSERT_EQ(backend.requests().size(), 1u);
        const test::FakeRequest& r = backend.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.rawPath, path);
        EXPECT_EQ(r.rawQuery, c.query ? QString::fromUtf8(c.query) : QString());
        if (c.body) {
            EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.body));
        }
    }
}

const char* kRoleDetail = R"({"id":"r1","roleName":"管理员","roleColor":"#FF0000FF","roleMark":"custom",
  "rolePermissions":[{"roleId":"r1","permissionsId":"p1"}],
  "permissionsGroup":[{"id":"g1","groupName":"常规","channelPermissions":[{"id":"p1","permissionsGroupId":"g1",
  "permissionsTitle":"发言","permissionsSubtitle":"允许发言","permissionsKey":"add_message","isAuthorize":true}]}]})";

TEST_F(ChannelMemberClientsTest, RoleAnswers) {
    // A missing colour type reads as "single" in both role records; a detail without its grants fails.
    answer("/channelRole/getChannelRoles/c1", json(R"([{"id":"r1","roleName":"A","roleColor":"#DEFAULT"}])"));
    const QList<ChannelRole> roles = runTask(ChannelRoleApi(*api).getChannelRoles("c1"));
    ASSERT_EQ(roles.size(), 1);
    EXPECT_EQ(roles[0].roleColorType, "single");
    const ChannelRole copy = roles[0].copyWithDeep();
    EXPECT_EQ(copy, roles[0]);

    answer("/channelRole/getRolePermissions/c1", Json::array({json(kRoleDetail)}));
    const QList<RolePermissionDetail> details = runTask(ChannelRoleApi(*api).getRolePermissions("c1"));
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details[0].roleColorType, "single");
    EXPECT_TRUE(details[0].permissionsGroup[0].channelPermissions[0].isAuthorize);
    EXPECT_EQ(RolePermissionDetail::fromJson(details[0].toJson()), details[0]);

    Json withoutGrants = json(kRoleDetail);
    withoutGrants.erase("rolePermissions");
    answer("/channelRole/getRolePermissions/c1", Json::array({withoutGrants}));
    EXPECT_THROW(runTask(ChannelRoleApi(*api).getRolePermissions("c1")), JsonError);
    answer("/channelRole/getChannelRoles/c1", Json::object());
    EXPECT_THROW(runTask(ChannelRoleApi(*api).getChannelRoles("c1")), JsonError);
}

const char* kEntry = R"({"id":"e1","roleOrUser":"r1","type":"role","role":{"id":"r1","roleName":"A"},
  "user":{"channelUserId":"cu1","userId":"u1","nickname":"晚风"},
  "permissionsGroup":[{"id":"g1","groupName":"常规","channelPermissions":[
    {"id":"p1","permissionsKey":"add_message","authorizeFlag":"stop"},
    {"id":"p2","permissionsKey":"manage","authorizeFlag":"success"}]},
   {"id":"g2","groupName":"语音","channelPermissions":[{"id":"p3","authorizeFlag":"extends"}]}]})";

TEST_F(ChannelMemberClientsTest, OverrideEntriesCopySaveAndStartFromTheCatalogue) {
    answer("/channelSonPermissions/getSonPermissions/s1",
           Json::array({json(kEntry), json(R"({"roleOrUser":"cu1","type":"user","role":null})")}));
    const QList<ChannelSonGroupPermissionsModel> entries =
        runTask(ChannelSonPermissionsApi(*api).getSonPermissions("s1"));
    ASSERT_EQ(entries.size(), 2);

    // A deep copy is equal, and changing it leaves the source alone.
    ChannelSonGroupPermissionsModel copy = entries[0].copyWithDeep();
    EXPECT_EQ(copy, entries[0]);
    (*(*copy.permissionsGroup)[0].channelPermissions)[0].authorizeFlag = authorize_flag::kSuccess;
    EXPECT_EQ((*(*entries[0].permissionsGroup)[0].channelPermissions)[0].authorizeFlag,
              authorize_flag::kStop);

    EXPECT_EQ(dumpJson(entries[0].toSaveObject()),
              R"({"roleOrUser":"r1","type":"role","permissionsIds":[{"id":"p1","authorizeFlag":"stop"},)"
              R"({"id":"p2","authorizeFlag":"success"},{"id":"p3","authorizeFlag":"extends"}]})");
    // A null role and missing groups: nothing read, an empty save list.
    EXPECT_FALSE(entries[1].role);
    EXPECT_FALSE(entries[1].permissionsGroup);
    EXPECT_EQ(dumpJson(entries[1].toSaveObject()),
              R"({"roleOrUser":"cu1","type":"user","permissionsIds":[]})");
    EXPECT_FALSE(entries[1].copyWithDeep().permissionsGroup);

    answer(
        "/channelPermissionsGroup/getPermissionsByGroup",
        json(R"([{"id":"g1","groupName":"常规","channelPermissions":[{"id":"p1","permissionsTitle":"发言"}]},
                   {"id":"g2","groupName":"空"}])"));
    const auto groups = ChannelSonGroupPermissionsModel::groupsFromCatalogue(
        runTask(ChannelPermissionsGroupApi(*api).getPermissionsByGroup()));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].channelPermissions->at(0).authorizeFlag, authorize_flag::kExtends);
    EXPECT_EQ(groups[0].channelPermissions->at(0).permissionsTitle, "发言");
    EXPECT_TRUE(groups[1].channelPermissions->isEmpty());

    answer("/channelSonPermissions/getSonPermissions/s1", json(R"([{"role":"r1"}])"));
    EXPECT_THROW(runTask(ChannelSonPermissionsApi(*api).getSonPermissions("s1")), JsonError);
}

TEST_F(ChannelMemberClientsTest, PickerResults) {
    const QString path = "/channelSonGroupPermissions/getRolesUsers";
    ChannelSonGroupPermissionsApi groups(*api);
    for (const std::optional<Json>& body : {std::optional<Json>(Json(false)), std::optional<Json>()}) {
        answer(path, body);
        const ChannelSonRoleUserResult r = runTask(groups.getRolesUsers("g1", std::nullopt, {}));
        EXPECT_TRUE(r.list.isEmpty() && r.roleList.isEmpty());
        EXPECT_FALSE(r.isNested);
        EXPECT_EQ(r.totalCount + r.totalPages, 0);
    }
    answer(path, json(R"({"list":[{"id":"cu1","userId":"u1","nickname":"晚风","nicknameCode":"0001",
        "headPortrait":"a.png"}],"isNested":true,"totalCount":12.0,"totalPages":2.7,"roleList":[{"id":"r1"}]})"));
    const ChannelSonRoleUserResult r = runTask(groups.getRolesUsers("g1", std::nullopt, {}));
    EXPECT_EQ(r.totalCount, 12);
    EXPECT_EQ(r.totalPages, 2);
    EXPECT_EQ(r.list.at(0).nicknameCode, "0001");
    EXPECT_EQ(r.roleList.at(0).roleColorType, "single");
}

Json member(const char* id, bool online) {
    return Json{{"id", id},
                {"channelId", "c1"},
                {"userId", QString("u") + id},
                {"isCreate", false},
                {"user", {{"id", QString("u") + id}, {"headPortrait", "a.png"}}},
                {"channelUserRoles", Json::array({{{"id", "cur1"},
                                                   {"roleId", "r1"},
                                                   {"channelRole", {{"id", "r1"}, {"roleName", "A"}}}}})},
                {"online", online}};
}

TEST_F(ChannelMemberClientsTest, MemberPagesFailWhole) {
    const QString panel = "/channelUser/getChannelUser";
    ChannelUserApi users(*api);
    Json page = {{"list", Json::array({member("1", true), member("2", false)})},
                 {"isNested", true},
                 {"totalCount", 130},
                 {"totalPages", 2.0}};
    answer(panel, page);
    const ChannelUserResponse read = runTask(users.getChannelUser("c1", 1));
    ASSERT_EQ(read.list.size(), 2);
    EXPECT_EQ(read.totalPages, 2);
    EXPECT_FALSE(read.list[0].user.nickname); // a nickname may be missing
    EXPECT_EQ(read.list[0].channelUserRoles.at(0).channelRole.roleName, "A");

    // The panel's avatar is required; a null role fails the page.
    struct Broken {
        const char* name;
        std::function<void(Json&)> spoil;
    } broken[] = {
        {"no avatar", [](Json& m) { m["user"].erase("headPortrait"); }},
        {"null role", [](Json& m) { m["channelUserRoles"][0]["channelRole"] = nullptr; }},
    };
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.name);
        Json spoiled = page;
        b.spoil(spoiled["list"][1]);
        answer(panel, spoiled);
        EXPECT_THROW(runTask(users.getChannelUser("c1", 1)), JsonError);
    }
    answer(panel, std::nullopt);
    EXPECT_THROW(runTask(users.getChannelUser("c1", 1)), JsonError);

    // The settings list: the avatar may be missing, a null role still fails.
    const QString settings = "/channelUser/getChannelUserBySetting";
    Json row = json(R"({"id":"cu1","channelId":"c1","userId":"u1","createTime":"2026-12-01 10:00:00",
        "user":{"id":"u1","online":true},
        "channelUserRoles":[{"id":"x","channelUserId":"cu1","roleId":"r1","channelRole":{"id":"r1"}}]})");
    answer(settings, Json{{"isNested", false}, {"totalCount", 1}, {"totalPages", 1}, {"list", {row}}});
    const ChannelUserSettingResponse rows =
        runTask(users.getChannelUserBySetting("c1", std::nullopt, 1, std::nullopt));
    EXPECT_FALSE(rows.list.at(0).user.headPortrait);
    EXPECT_EQ(rows.list.at(0).channelUserRoles.at(0).channelRole.roleColorType, "single");
    row["channelUserRoles"][0]["channelRole"] = nullptr;
    answer(settings, Json{{"isNested", false}, {"totalCount", 1}, {"totalPages", 1}, {"list", {row}}});
    EXPECT_THROW(runTask(users.getChannelUserBySetting("c1", std::nullopt, 1, std::nullopt)), JsonError);
}

TEST(ChannelMemberRecordsTest, SharedTextsKeepTheRecordsAndHoldRepeatsOnce) {
    ChannelUser a = ChannelUser::fromJson(member("1", true));
    ChannelUser b = ChannelUser::fromJson(member("2", false));
    const Json before = b.toJson();
    SharedTexts texts;
    a.shareTexts(texts);
    b.shareTexts(texts);

    EXPECT_EQ(b.toJson(), before);
    // The server, the role's id and name: one copy for both members.
    EXPECT_EQ(a.channelId->constData(), b.channelId->constData());
    const channel::ChannelUserRole &ra = a.channelUserRoles[0], &rb = b.channelUserRoles[0];
    EXPECT_EQ(ra.roleId->constData(), rb.roleId->constData());
    EXPECT_EQ(ra.channelRole.id.constData(), rb.roleId->constData());
    EXPECT_EQ(ra.channelRole.roleName->constData(), rb.channelRole.roleName->constData());
    // The member's own user id once within the record, and never another member's.
    EXPECT_EQ(b.user.id.constData(), b.userId->constData());
    EXPECT_NE(a.userId->constData(), b.userId->constData());
}

Json record(const char* id) {
    return Json{{"id", id},
                {"channelSonId", "s1"},
                {"type", "text"},
                {"content", R"([{"insert":"你好\n"}])"},
                {"userId", "u1"},
                {"userNickname", "晚风"},
                {"userHeadPortrait", "old.png"},
                {"createTime", "2026-12-20T10:00:00"}};
}

TEST_F(ChannelMemberClientsTest, MessagePages) {
    const QString path = "/channelSonRecord/getChannelRecord";
    ChannelSonRecordApi records(*api);
    Json withUser = record("m1");
    withUser["user"] = {{"id", "u1"}, {"nickname", "晚风"}, {"headPortrait", "new.png"}};
    Json userWithoutAvatar = record("m2");
    userWithoutAvatar["user"] = {{"id", "u1"}, {"nickname", "晚风"}};
    answer(path, Json{{"list", {withUser, userWithoutAvatar, record("m3")}}, {"isNested", true}});
    const PaginationResult<ChannelSonRecord> page = runTask(records.getChannelRecord(1, "s1"));
    ASSERT_EQ(page.list.size(), 3);
    EXPECT_TRUE(page.isNested);
    // The author record's avatar comes first, the message's own otherwise.
    EXPECT_EQ(page.list[0].toChatMessage().headPortrait(), "new.png");
    EXPECT_EQ(page.list[1].toChatMessage().headPortrait(), "old.png");
    const ChatMessage m = page.list[2].toChatMessage();
    EXPECT_EQ(m.headPortrait(), "old.png");
    EXPECT_EQ(m.senderId(), "u1");
    EXPECT_EQ(m.nickname(), "晚风");
    ASSERT_EQ(m.messages().size(), 1);
    EXPECT_EQ(m.messages()[0].content, m.content());
    EXPECT_FALSE(m.loading());
    EXPECT_EQ(ChannelSonRecord::fromJson(page.list[0].toJson()).toJson(), page.list[0].toJson());

    answer(path, std::nullopt);
    const PaginationResult<ChannelSonRecord> empty = runTask(records.getChannelRecord(1, "s1"));
    EXPECT_TRUE(empty.list.isEmpty());
    EXPECT_FALSE(empty.isNested);

    Json nameless = record("m4");
    nameless.erase("userNickname");
    answer(path, Json{{"list", {record("m3"), nameless}}, {"isNested", false}});
    EXPECT_THROW(runTask(records.getChannelRecord(1, "s1")), JsonError);
    answer(path, Json::array());
    EXPECT_THROW(runTask(records.getChannelRecord(1, "s1")), JsonError);
}

TEST_F(ChannelMemberClientsTest, ChannelSenderPostsTheOpsAsText) {
    const QString post = "/channelSonRecord/sendByChannel";
    answer(post, std::nullopt);
    ChannelChatService sender(*api);
    QList<ChatMessage> shown;
    const auto show = [&shown](const ChatMessage& m) { shown.append(m); };
    const Json ops = json(R"([{"insert":"开黑吗\n"}])");

    runTask(sender.sendMessage("s1", ops, show, show));
    EXPECT_TRUE(shown.isEmpty()) << "no user, nothing shown";
    EXPECT_TRUE(backend.requests().empty()) << "no user, nothing sent";

    runTask(ctx->get<UserService>().saveUserInfo(
        Json{{"user", {{"id", "10001"}, {"nickname", "晚风"}}}, {"token", "tok"}}));
    runTask(sender.sendMessage("s1", ops, show, show));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].loading());
    EXPECT_FALSE(shown[1].loading());
    EXPECT_EQ(shown[1].id(), shown[0].id());
    EXPECT_EQ(backend.last().json(),
              Json({{"channelSonId", "s1"}, {"content", dumpJsonText(ops)}, {"type", "text"}}));
}

} // namespace
} // namespace orvo
