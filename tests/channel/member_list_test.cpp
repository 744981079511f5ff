// The member panel: sections by role and presence, paging, server switches, header colours, the
// owner's star and the member card.
#include "channel_page_fixture.h"
#include "theme/theme_helper.h"
#include "widgets/channel/member_groups.h"
#include "widgets/channel/member_list.h"
#include "widgets/channel/member_list_delegate.h"
#include "widgets/channel/member_list_model.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/popup/rect_tooltip.h"
#include "widgets/user/user_profile_card.h"

#include <QHelpEvent>
#include <QListView>
#include <QScrollBar>

namespace orvo {
namespace {

using test::FakeAnswer;

ChannelRole role(const char* id, const char* name, const char* color = "#FF0000FF",
                 const char* type = "single") {
    return ChannelRole{QString(id), QString(name), QString(color), std::nullopt, QString(type)};
}

ChannelUser user(const char* id, bool online, QStringList roleIds, bool owner = false) {
    ChannelUser u;
    u.id = QStringLiteral("cu-") + id;
    u.isCreate = owner;
    u.online = online;
    u.user.id = id;
    u.user.nickname = QString(id);
    for (const QString& r : roleIds)
        u.channelUserRoles.append(
            channel::ChannelUserRole{"x", std::nullopt, r, {r, std::nullopt, std::nullopt}});
    return u;
}

// Each row as "H:<title>(<count>)", the member's id, or "spinner".
QStringList shape(const QList<MemberListRow>& rows, const QList<ChannelUser>& users) {
    QStringList out;
    for (const MemberListRow& r : rows)
        switch (r.kind) {
        case MemberListRow::Kind::Header:
            out << QStringLiteral("H:%1(%2)").arg(r.title).arg(r.count);
            break;
        case MemberListRow::Kind::Member:
            out << users.at(r.user).user.id;
            break;
        case MemberListRow::Kind::Spinner:
            out << "spinner";
            break;
        }
    return out;
}

TEST(MemberGroupingTest, SectionsByRoleThenPresence) {
    const QList<ChannelRole> roles = {role("A", "管理员"), role("B", "元老")};
    struct Case {
        const char* name;
        QList<ChannelUser> users;
        bool hasMore;
        QStringList rows;
    } cases[] = {
        {"online with two roles: under each and under online",
         {user("u1", true, {"A", "B"})},
         false,
         {"H:管理员(1)", "u1", "H:元老(1)", "u1", "H:在线(1)", "u1"}},
        {"offline with a role: only offline, the empty role left out",
         {user("u1", false, {"A"}), user("u2", true, {"B"})},
         false,
         {"H:元老(1)", "u2", "H:在线(1)", "u2", "H:离线(1)", "u1"}},
        {"a role the server does not have: only online",
         {user("u1", true, {"gone"})},
         true,
         {"H:在线(1)", "u1", "spinner"}},
        {"load order kept within sections",
         {user("u2", true, {"A"}), user("u1", true, {"A"}), user("u3", false, {})},
         false,
         {"H:管理员(2)", "u2", "u1", "H:在线(2)", "u2", "u1", "H:离线(1)", "u3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shape(buildMemberList(groupUsers(c.users, roles), roles, c.hasMore), c.users), c.rows);
    }
}

TEST(MemberGroupingTest, HeaderColours) {
    const QColor text = ThemeHelper::textColor();
    EXPECT_EQ(MemberListDelegate::headerBrush(QString("#DEFAULT"), "single").color(), text);
    EXPECT_EQ(MemberListDelegate::headerBrush(QString("#DEFAULT"), "gradient").color(), text);
    EXPECT_EQ(MemberListDelegate::headerBrush(std::nullopt, "single").color(),
              ThemeHelper::secondaryTextColor());
    // Alpha comes last in a colour text.
    EXPECT_EQ(MemberListDelegate::headerBrush(QString("#11223380"), "single").color(),
              QColor(0x11, 0x22, 0x33, 0x80));
    EXPECT_EQ(MemberListDelegate::headerBrush(QString("not a colour"), "single").color(), text);
    const QBrush two = MemberListDelegate::headerBrush(QString("#FF0000FF,#0000FFFF"), "gradient");
    ASSERT_TRUE(two.gradient());
    EXPECT_EQ(two.gradient()->stops().front().second, QColor(Qt::red));
    const QBrush three =
        MemberListDelegate::headerBrush(QString("#FF0000FF,#00FF00FF,#0000FFFF"), "gradient");
    EXPECT_FALSE(three.gradient());
    EXPECT_EQ(three.color(), QColor(Qt::white));
}

Json memberJson(int i, bool online, bool owner = false) {
    const QString id = QString::number(100 + i);
    return Json{{"id", "cu-" + id.toStdString()},
                {"isCreate", owner},
                {"user", {{"id", id}, {"nickname", "成员" + id.toStdString()}, {"headPortrait", ""}}},
                {"channelUserRoles", Json::array()},
                {"online", online}};
}

Json memberPage(int from, int count, int totalPages, bool ownerFirst = false) {
    Json list = Json::array();
    for (int i = from; i < from + count; ++i)
        list.push_back(memberJson(i, i % 2 == 0, ownerFirst && i == from));
    return Json{
        {"list", list}, {"isNested", false}, {"totalCount", count * totalPages}, {"totalPages", totalPages}};
}

class MemberListTest : public test::ChannelUiTest {
protected:
    MemberListTest() {
        backend.setAnswer("/channelRole/getChannelRoles/c1", FakeAnswer::ok(Json::array()));
        backend.setAnswer("/channelRole/getChannelRoles/c2", FakeAnswer::ok(Json::array()));
    }
    MemberList* open(const QString& channelId) {
        auto* list = new MemberList(*api, channelId, root.get());
        list->setGeometry(760, 0, MemberList::kWidth, 600);
        list->show();
        return list;
    }
    bool settledLoaded(MemberList* list) { return !list->isInitialLoading() && settled(); }
};

TEST_F(MemberListTest, PagesUntilTheLastAndShowsTheEndSpinnerMeanwhile) {
    for (const int totalPages : {1, 3}) {
        SCOPED_TRACE(totalPages);
        backend.clearLog();
        backend.setHandler("/channelUser/getChannelUser", [totalPages](const test::FakeRequest& r) {
            const int page = r.queryValue("currentPage").toInt();
            return FakeAnswer::ok(memberPage((page - 1) * 50, 50, totalPages));
        });
        MemberList* list = open("c1");
        ASSERT_TRUE(test::waitUntil([&] { return settledLoaded(list); }));
        // Roles first, then the users.
        ASSERT_GE(backend.requests().size(), 2u);
        EXPECT_EQ(backend.requests()[0].apiPath, "/channelRole/getChannelRoles/c1");
        EXPECT_EQ(backend.requests()[1].queryValue("currentPage"), "1");
        for (int page = 2; page <= totalPages; ++page) {
            EXPECT_TRUE(list->hasMore());
            EXPECT_EQ(list->model()->rows().back().kind, MemberListRow::Kind::Spinner);
            QScrollBar* bar = list->listView()->verticalScrollBar();
            bar->setValue(bar->maximum());
            ASSERT_TRUE(test::waitUntil([&] { return list->users().size() == page * 50 && settled(); }));
        }
        EXPECT_FALSE(list->hasMore());
        EXPECT_NE(list->model()->rows().back().kind, MemberListRow::Kind::Spinner);
        EXPECT_EQ(backend.count("/channelUser/getChannelUser"), totalPages);
        delete list;
    }
}

TEST_F(MemberListTest, AnotherServerDropsTheAnswerInFlight) {
    backend.enqueue("/channelUser/getChannelUser", FakeAnswer::ok(memberPage(0, 3, 1)).heldBack());
    MemberList* list = open("c1");
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    backend.setAnswer("/channelUser/getChannelUser", FakeAnswer::ok(memberPage(500, 2, 1)));
    list->setChannelId("c2");
    ASSERT_TRUE(test::waitUntil([&] { return !list->isInitialLoading(); }));
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return settled(); }));
    ASSERT_EQ(list->users().size(), 2);
    EXPECT_EQ(list->users()[0].user.id, "600");
}

TEST_F(MemberListTest, FailedLoadsKeepThePlaceholderUntilMembersArrive) {
    backend.enqueue("/channelRole/getChannelRoles/c1", FakeAnswer::envelope(500, "服务器错误"));
    backend.setAnswer("/channelUser/getChannelUser", FakeAnswer::ok(memberPage(0, 3, 1)));
    MemberList* list = open("c1");
    ASSERT_TRUE(
        test::waitUntil([&] { return backend.count("/channelRole/getChannelRoles/c1") == 1 && settled(); }));
    EXPECT_TRUE(list->isInitialLoading());
    EXPECT_EQ(backend.count("/channelUser/getChannelUser"), 0) << "no users without the roles";
}

TEST_F(MemberListTest, OwnerStarHintAndMemberCard) {
    backend.setAnswer("/channelUser/getChannelUser", FakeAnswer::ok(memberPage(0, 4, 1, true)));
    backend.setAnswer("/user/getInfoByUserId", FakeAnswer::envelope(500, "稍后再试"));
    MemberList* list = open("c1");
    ASSERT_TRUE(test::waitUntil([&] { return settledLoaded(list); }));
    int ownerRow = -1;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        if (list->model()->row(i).kind == MemberListRow::Kind::Member &&
            list->model()->member(list->model()->row(i)).isCreate)
            ownerRow = i;
    ASSERT_GE(ownerRow, 0);
    const QRect rowRect = list->listView()->visualRect(list->model()->index(ownerRow));
    const QRect star = MemberListDelegate::starRect(rowRect);
    QHelpEvent help(QEvent::ToolTip, star.center(), list->listView()->viewport()->mapToGlobal(star.center()));
    QApplication::sendEvent(list->listView()->viewport(), &help);
    EXPECT_TRUE(list->ownerTooltip()->isShown());
    EXPECT_EQ(list->ownerTooltip()->message(), "频道所有者");
    QHelpEvent elsewhere(QEvent::ToolTip, rowRect.topLeft() + QPoint(20, 20), QPoint());
    QApplication::sendEvent(list->listView()->viewport(), &elsewhere);
    EXPECT_FALSE(list->ownerTooltip()->isShown());

    list->toggleCard(ownerRow);
    ASSERT_TRUE(list->cardPopup()->isOpen());
    auto* card = list->cardPopup()->panel()->findChild<UserProfileCard*>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(test::waitUntil([&] { return backend.count("/user/getInfoByUserId") == 1; }));
    EXPECT_EQ(backend.last().queryValue("channelId"), "c1");
    EXPECT_EQ(backend.last().queryValue("userId"), "100");
    list->toggleCard(ownerRow);
    EXPECT_FALSE(list->cardPopup()->isOpen());
    list->toggleCard(0); // a header opens nothing
    EXPECT_FALSE(list->cardPopup()->isOpen());
}

} // namespace
} // namespace orvo
