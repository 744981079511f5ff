// The members, roles, overrides and messages of the development backend's servers, driven
// through the client's own API clients.
#include "api/channel/channel_invite_api.h"
#include "api/channel/channel_permissions_group_api.h"
#include "api/channel/channel_role_api.h"
#include "api/channel/channel_son_api.h"
#include "api/channel/channel_son_group_permissions_api.h"
#include "api/channel/channel_son_permissions_api.h"
#include "api/channel/channel_son_record_api.h"
#include "api/channel/channel_user_api.h"
#include "api/channel/channel_user_role_api.h"
#include "services/api_exception.h"
#include "signed_in_backend.h"
#include "support/run_task.h"

#include <QHash>
#include <QSet>
#include <QWebSocket>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

const QString kServer = QStringLiteral("20001");
const QString kHall = QStringLiteral("22001");
const QString kPublicServer = QStringLiteral("20004");

// The push frames one user receives.
class PushListener {
public:
    PushListener(DevBackend& backend, const QString& userId) {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& frame) {
            const Json j = parseJson(frame.toUtf8());
            m_frames.append({readString(j, "type"), j["body"]});
        });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(backend.wsPort())));
        request.setRawHeader("Sec-WebSocket-Protocol", backend.issueToken(userId).toUtf8());
        m_socket.open(request);
        test::waitUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; });
    }
    QStringList types() const {
        QStringList out;
        for (const auto& [type, body] : m_frames)
            out << type;
        return out;
    }
    Json body(const QString& type) const {
        for (const auto& [t, body] : m_frames)
            if (t == type)
                return body;
        return nullptr;
    }

private:
    QWebSocket m_socket;
    QList<std::pair<QString, Json>> m_frames;
};

// The i-th permission of an override entry's first group.
ChannelPermissionItemModel& item(ChannelSonGroupPermissionsModel& entry, int i) {
    return (*entry.permissionsGroup->front().channelPermissions)[i];
}

class ChannelMemberRoutesTest : public SignedInBackendTest {
protected:
    void registerRoutes(DevBackend& b) override {
        SignedInBackendTest::registerRoutes(b);
        registerChannelRoutes(b);
    }

    QList<ChannelUser> allMembers(const QString& server) {
        QList<ChannelUser> members;
        for (qint64 page = 1;; ++page) {
            const ChannelUserResponse answer =
                test::runTask(ChannelUserApi(*api).getChannelUser(server, page));
            members += answer.list;
            if (!answer.isNested)
                return members;
        }
    }
    QList<ChannelSonRecord> allRecords(const QString& son) {
        QList<ChannelSonRecord> records;
        for (qint64 page = 1;; ++page) {
            const auto answer = test::runTask(ChannelSonRecordApi(*api).getChannelRecord(page, son));
            records += answer.list;
            if (!answer.isNested)
                return records;
        }
    }
};

} // namespace

TEST_F(ChannelMemberRoutesTest, TheOwnedServersMembersAndRoles) {
    const ChannelUserResponse first = test::runTask(ChannelUserApi(*api).getChannelUser(kServer, 1));
    EXPECT_EQ(first.list.size(), 50);
    EXPECT_EQ(first.totalCount, 130);
    EXPECT_EQ(first.totalPages, 3);
    const QList<ChannelUser> members = allMembers(kServer);
    ASSERT_EQ(members.size(), 130);
    const auto online =
        std::count_if(members.begin(), members.end(), [](const ChannelUser& m) { return m.online; });
    EXPECT_GT(online, 130 / 4);
    EXPECT_LT(online, 130 / 2);
    EXPECT_TRUE(std::any_of(members.begin(), members.end(), [](const ChannelUser& m) {
        return m.online && m.channelUserProcess && m.channelUserProcess->startsWith(QStringLiteral("正在玩"));
    }));
    EXPECT_EQ(std::count_if(members.begin(), members.end(), [](const ChannelUser& m) { return m.isCreate; }),
              1);

    QSet<QString> colourKinds;
    for (const ChannelRole& role : test::runTask(ChannelRoleApi(*api).getChannelRoles(kServer))) {
        if (role.roleColor == QStringLiteral("#DEFAULT"))
            colourKinds << "default";
        else if (role.roleColorType == QStringLiteral("gradient"))
            colourKinds << QStringLiteral("gradient of %1").arg(role.roleColor->split(u',').size());
        else
            colourKinds << "single";
    }
    EXPECT_EQ(colourKinds, (QSet<QString>{"default", "gradient of 2", "single"}));

    // The public server's members do not hold the demo user until he joins it from the preview.
    const auto isMe = [](const ChannelUser& m) { return m.user.id == DevBackend::demoUserId(); };
    QList<ChannelUser> strangers = allMembers(kPublicServer);
    EXPECT_FALSE(std::any_of(strangers.begin(), strangers.end(), isMe));
    const channel::ChannelSon preview =
        test::runTask(ChannelSonApi(*api).getChannelSon(kPublicServer, QStringLiteral("22016")));
    ASSERT_FALSE(preview.isExist);
    test::runTask(ChannelInviteApi(*api).joinChannel(preview.inviteId));
    strangers = allMembers(kPublicServer);
    EXPECT_TRUE(std::any_of(strangers.begin(), strangers.end(), isMe));
}

TEST_F(ChannelMemberRoutesTest, TheHallsHistoryReadsLikeAConversation) {
    const QList<ChannelSonRecord> records = allRecords(kHall);
    EXPECT_GT(records.size(), 350);
    EXPECT_LT(records.size(), 450);
    QSet<QDate> days;
    QSet<QString> authors;
    QHash<QString, int> texts;
    int pictures = 0, invites = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ChannelSonRecord& r = records[i];
        if (i > 0) {
            EXPECT_LE(r.createTime, records[i - 1].createTime) << "newest first";
        }
        days << r.createTime.date();
        authors << r.userId;
        if (r.type == QStringLiteral("game_invite")) {
            ++invites;
            continue;
        }
        ++texts[r.content];
        pictures += r.content.contains(QStringLiteral("/dev/media/photo-"));
    }
    EXPECT_GE(days.size(), 5);
    EXPECT_GE(authors.size(), 8);
    EXPECT_GE(pictures, 8);
    EXPECT_EQ(invites, 1);
    // Only the short replies come back now and then.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        EXPECT_LE(it.value(), 4) << it.key().toStdString();
    EXPECT_LE(records.first().createTime, QDateTime::currentDateTime());
    // The public server is readable in the preview.
    EXPECT_FALSE(allRecords(QStringLiteral("22016")).isEmpty());
}

TEST_F(ChannelMemberRoutesTest, ASentMessageIsStoredAndPushedToTheOthersOnly) {
    PushListener me(backend, DevBackend::demoUserId());
    PushListener member(backend, QStringLiteral("10002"));
    const QString content = QStringLiteral(R"([{"insert":"我到了\n"}])");
    test::runTask(ChannelSonRecordApi(*api).sendMessage(kHall, content, QStringLiteral("text")));

    const ChannelSonRecord newest =
        test::runTask(ChannelSonRecordApi(*api).getChannelRecord(1, kHall)).list.front();
    EXPECT_EQ(newest.content, content);
    EXPECT_EQ(newest.userId, DevBackend::demoUserId());
    ASSERT_TRUE(test::waitUntil([&] { return member.types().size() == 3 && me.types().size() == 1; }));
    EXPECT_EQ(member.types(),
              (QStringList{"channel_new_msg", "channel_son_unread", "channel_son_last_message"}));
    EXPECT_EQ(readString(member.body("channel_new_msg"), "id"), newest.id);
    EXPECT_EQ(readString(member.body("channel_new_msg")["user"], "id"), DevBackend::demoUserId());
    EXPECT_EQ(me.types(), QStringList{"channel_son_last_message"});
    EXPECT_EQ(readString(me.body("channel_son_last_message"), "lastMessage"), QStringLiteral("我到了"));

    // Not in a server the user has not joined, and nothing empty.
    EXPECT_THROW(test::runTask(ChannelSonRecordApi(*api).sendMessage(QStringLiteral("22017"), content,
                                                                     QStringLiteral("text"))),
                 ApiException);
    EXPECT_THROW(
        test::runTask(ChannelSonRecordApi(*api).sendMessage(kHall, QString(), QStringLiteral("text"))),
        ApiException);
}

TEST_F(ChannelMemberRoutesTest, RolesAndMemberRolesAreSavedAndReadBack) {
    ChannelRoleApi roles(*api);
    const QList<RolePermissionDetail> before = test::runTask(roles.getRolePermissions(kServer));
    ASSERT_GE(before.size(), 2);
    const RolePermissionDetail& kept = before[1];
    const QString sendId = QStringLiteral("p-send");
    test::runTask(roles.saveRolePermissions(
        kServer, {RolePermissionSaveRequest{
                      kept.id, kept.roleColor, kept.roleColorType, QStringLiteral("版主"), {sendId}},
                  RolePermissionSaveRequest{QStringLiteral("new_role_1"),
                                            QStringLiteral("#FF6B6BFF,#7986CBFF"),
                                            QStringLiteral("gradient"),
                                            QStringLiteral("建筑师"),
                                            {}}}));
    const QList<RolePermissionDetail> after = test::runTask(roles.getRolePermissions(kServer));
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].id, kept.id);
    EXPECT_EQ(after[0].roleName, QStringLiteral("版主"));
    EXPECT_FALSE(after[1].id.startsWith(QStringLiteral("new_role_")));
    EXPECT_EQ(after[1].roleColorType, QStringLiteral("gradient"));
    QHash<QString, bool> granted;
    for (const PermissionsRoleGroup& g : after[0].permissionsGroup)
        for (const ChannelRolePermission& p : g.channelPermissions)
            granted.insert(p.id, p.isAuthorize);
    EXPECT_TRUE(granted.value(sendId));
    EXPECT_EQ(std::count(granted.cbegin(), granted.cend(), true), 1);

    // The new role given to a member shows in the settings list filtered by it, and in the panel.
    ChannelUserApi users(*api);
    test::runTask(ChannelUserRoleApi(*api).updateUserRoles(kServer, {after[1].id}, QStringLiteral("10003")));
    const ChannelUserSettingResponse holders =
        test::runTask(users.getChannelUserBySetting(kServer, after[1].id, 1, std::nullopt));
    ASSERT_EQ(holders.list.size(), 1);
    EXPECT_EQ(holders.list[0].userId, QStringLiteral("10003"));
    EXPECT_EQ(holders.list[0].channelUserRoles[0].channelRole.roleName, QStringLiteral("建筑师"));
    const ChannelUserSettingResponse found =
        test::runTask(users.getChannelUserBySetting(kServer, std::nullopt, 1, QStringLiteral("晚风")));
    ASSERT_EQ(found.list.size(), 1);

    // A member leaves when kicked; the owner cannot be.
    const qint64 count =
        test::runTask(users.getChannelUserBySetting(kServer, std::nullopt, 1, std::nullopt)).totalCount;
    test::runTask(users.kickChannelUser(kServer, found.list[0].id));
    EXPECT_EQ(test::runTask(users.getChannelUserBySetting(kServer, std::nullopt, 1, std::nullopt)).totalCount,
              count - 1);
    const QList<ChannelUser> members = allMembers(kServer);
    const auto owner =
        std::find_if(members.begin(), members.end(), [](const ChannelUser& m) { return m.isCreate; });
    ASSERT_NE(owner, members.end());
    EXPECT_THROW(test::runTask(users.kickChannelUser(kServer, owner->id)), ApiException);
}

TEST_F(ChannelMemberRoutesTest, OverridesAreKeptPerSubChannelAndPerGroup) {
    const QList<ChannelPermissionsGroupSimpleModel> catalogue =
        test::runTask(ChannelPermissionsGroupApi(*api).getPermissionsByGroup());
    ASSERT_FALSE(catalogue.isEmpty());
    ChannelSonPermissionsApi sons(*api);
    // The hall starts with the overrides of a role and of a member.
    const QList<ChannelSonGroupPermissionsModel> seeded = test::runTask(sons.getSonPermissions(kHall));
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_TRUE(seeded[0].role);
    EXPECT_TRUE(seeded[1].user);
    const ChannelSonRoleUserResult pickable =
        test::runTask(sons.getRolesUsers(kHall, std::nullopt, PaginationParams{}));
    ASSERT_FALSE(pickable.roleList.isEmpty());
    ASSERT_FALSE(pickable.list.isEmpty());
    const ChannelSonRoleUserResult found =
        test::runTask(sons.getRolesUsers(kHall, QStringLiteral("晚风"), PaginationParams{}));
    EXPECT_EQ(found.list.size(), 1);
    EXPECT_TRUE(found.roleList.isEmpty()); // the search names roles too

    ChannelSonGroupPermissionsModel entry;
    entry.roleOrUser = pickable.roleList[1].id;
    entry.type = QStringLiteral("role");
    entry.permissionsGroup = ChannelSonGroupPermissionsModel::groupsFromCatalogue(catalogue);
    item(entry, 0).authorizeFlag = QStringLiteral("stop");
    ChannelSonGroupPermissionsModel user;
    user.roleOrUser = pickable.list[0].id;
    user.type = QStringLiteral("user");
    test::runTask(sons.saveSonPermissions(kHall, Json::array({entry.toSaveObject(), user.toSaveObject()})));

    QList<ChannelSonGroupPermissionsModel> saved = test::runTask(sons.getSonPermissions(kHall));
    ASSERT_EQ(saved.size(), 2);
    ASSERT_TRUE(saved[0].role);
    EXPECT_EQ(saved[0].role->id, entry.roleOrUser);
    EXPECT_EQ(item(saved[0], 0).authorizeFlag, QStringLiteral("stop"));
    EXPECT_EQ(item(saved[0], 1).authorizeFlag, QStringLiteral("extends"));
    ASSERT_TRUE(saved[1].user);
    EXPECT_EQ(saved[1].user->channelUserId, pickable.list[0].id);
    // The group of the same server keeps its own list.
    EXPECT_TRUE(test::runTask(ChannelSonGroupPermissionsApi(*api).getSonPermissions(QStringLiteral("21001")))
                    .isEmpty());
}

} // namespace orvo::dev
