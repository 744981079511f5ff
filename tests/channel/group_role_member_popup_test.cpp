// The role and member picker of the override editors against the fake backend: its requests,
// its rows, paging, searching and failures.
#include "channel_page_fixture.h"
#include "widgets/channel/group_role_member_popup.h"
#include "widgets/channel/override_texts.h"
#include "widgets/channel/role_member_rows.h"
#include "widgets/friend/search_field.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::override_texts;

namespace {

const QString kSonPath = QStringLiteral("/channelSonPermissions/getRolesUsers");
const QString kGroupPath = QStringLiteral("/channelSonGroupPermissions/getRolesUsers");
using Kind = RoleMemberRows::Row::Kind;

Json member(int i) {
    const std::string id = "cu-" + std::to_string(i);
    return Json{{"id", id},
                {"userId", "u" + std::to_string(i)},
                {"nickname", "成员" + std::to_string(i)},
                {"nicknameCode", "成员#" + std::to_string(i)},
                {"headPortrait", ""}};
}

// Page `page` of `total` members (20 a page) with two roles.
Json page(qint64 page, int total, int firstMember = 1) {
    Json list = Json::array();
    for (qint64 i = (page - 1) * 20; i < std::min<qint64>(total, page * 20); ++i)
        list.push_back(member(firstMember + int(i)));
    const qint64 pages = (total + 19) / 20;
    return Json{
        {"list", list},
        {"isNested", page < pages},
        {"totalCount", total},
        {"totalPages", pages},
        {"roleList", Json::array({Json{{"id", "r1"}, {"roleName", "管理员"}, {"roleColor", "#3498DBFF"}},
                                  Json{{"id", "r2"}, {"roleName", "全体成员"}, {"roleColor", "#DEFAULT"}}})}};
}

class PickerTest : public ChannelUiTest {
protected:
    std::unique_ptr<GroupRoleMemberPopup> open(const QString& type = t::kSonChannel) {
        auto popup = std::make_unique<GroupRoleMemberPopup>(
            "s1", type, [this](const RoleMemberChoice& choice) { chosen.push_back(choice); }, root.get());
        popup->setFixedWidth(220);
        popup->show();
        return popup;
    }
    void waitIdle(GroupRoleMemberPopup& popup) {
        ASSERT_TRUE(waitUntil([&] { return !popup.isLoading() && !popup.isLoadingMore() && settled(); }));
    }
    // Serves `total` members, filtering by "keyword" over the nicknames.
    void serve(int total, const QString& path = kSonPath) {
        backend.setHandler(path, [total](const FakeRequest& r) {
            return FakeAnswer::ok(page(r.queryValue("currentPage").toLongLong(), total));
        });
    }
    static QList<Kind> kinds(const GroupRoleMemberPopup& popup) {
        QList<Kind> out;
        for (const RoleMemberRows::Row& row : popup.rows().rows())
            out << row.kind;
        return out;
    }
    static int count(const GroupRoleMemberPopup& popup, Kind kind) { return int(kinds(popup).count(kind)); }
    static void scrollToEnd(GroupRoleMemberPopup& popup) {
        popup.listView()->doItemsLayout();
        QScrollBar* bar = popup.listView()->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    std::vector<RoleMemberChoice> chosen;
};

} // namespace

TEST_F(PickerTest, AsksTheLevelsEndpointForPageOneWithoutABlankKeyword) {
    struct Case {
        QString type;
        QString path;
        QString key;
    };
    const Case cases[] = {{t::kSonChannel, kSonPath, "channelSonId"},
                          {t::kSonGroup, kGroupPath, "channelSonGroupId"},
                          {"anything", kSonPath, "channelSonId"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        backend.clearLog();
        serve(3, c.path);
        auto popup = open(c.type);
        waitIdle(*popup);
        popup->searchField()->setText("   ");
        waitIdle(*popup);
        EXPECT_FALSE(popup->searchField()->showsClearIcon());
        const std::vector<FakeRequest> asked = backend.requestsTo(c.path);
        ASSERT_EQ(asked.size(), 2u);
        for (const FakeRequest& r : asked) {
            EXPECT_EQ(r.queryValue("currentPage"), "1");
            EXPECT_EQ(r.queryValue("pageSize"), "20");
            EXPECT_EQ(r.queryValue(c.key), "s1");
            EXPECT_FALSE(r.query.hasQueryItem("keyword"));
        }
    }
}

TEST_F(PickerTest, RolesComeFirstAndOnlyWithTheFirstPage) {
    serve(45);
    auto popup = open();
    waitIdle(*popup);
    EXPECT_EQ(popup->currentBody(), popup->listView());
    ASSERT_EQ(popup->rows().rows().size(), 2 + 1 + 1 + 20);
    EXPECT_EQ(popup->rows().row(0).title, t::kRolesHeader);
    EXPECT_EQ(popup->rows().row(3).title, t::kMembersHeader);
    EXPECT_EQ(kinds(*popup).mid(0, 5),
              (QList<Kind>{Kind::Header, Kind::Role, Kind::Role, Kind::Header, Kind::Member}));

    // The last 40 px ask for one next page; scrolling on while it runs asks for none.
    backend.setHandler(kSonPath, [](const FakeRequest& r) {
        return FakeAnswer::ok(page(r.queryValue("currentPage").toLongLong(), 45)).heldBack();
    });
    QScrollBar* bar = popup->listView()->verticalScrollBar();
    popup->listView()->doItemsLayout();
    bar->setValue(bar->maximum() - 60);
    EXPECT_FALSE(popup->isLoadingMore());
    bar->setValue(bar->maximum() - 40);
    EXPECT_TRUE(popup->isLoadingMore());
    EXPECT_EQ(kinds(*popup).last(), Kind::Spinner);
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(backend.requestsTo(kSonPath).back().queryValue("currentPage"), "2");
    backend.releaseHeld();
    waitIdle(*popup);
    EXPECT_EQ(count(*popup, Kind::Role), 2);
    EXPECT_EQ(count(*popup, Kind::Member), 40);
    EXPECT_EQ(count(*popup, Kind::Spinner), 0);

    serve(45);
    scrollToEnd(*popup);
    waitIdle(*popup);
    EXPECT_EQ(count(*popup, Kind::Member), 45);
    EXPECT_FALSE(popup->hasMore());
    const int asked = backend.count(kSonPath);
    bar->setValue(0);
    scrollToEnd(*popup);
    EXPECT_EQ(backend.count(kSonPath), asked);
    EXPECT_EQ(count(*popup, Kind::Role), 2);

    popup->choose(1);
    popup->choose(4);
    popup->choose(0); // a header
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].role->roleName, "管理员");
    EXPECT_FALSE(chosen[0].member);
    EXPECT_EQ(chosen[1].member->id, "cu-1");
    EXPECT_FALSE(chosen[1].role);
}

TEST_F(PickerTest, AFailedNextPageReplacesTheListUntilTheNextSearch) {
    serve(45);
    auto popup = open();
    waitIdle(*popup);
    backend.enqueue(kSonPath, FakeAnswer::envelope(500, "服务器繁忙"));
    scrollToEnd(*popup);
    waitIdle(*popup);
    EXPECT_EQ(popup->currentBody(), popup->errorLabel());
    EXPECT_EQ(popup->errorLabel()->text(), t::kLoadFailedPrefix + "服务器繁忙");

    popup->searchField()->setText("成员");
    waitIdle(*popup);
    EXPECT_EQ(popup->currentBody(), popup->listView());
    EXPECT_EQ(backend.requestsTo(kSonPath).back().queryValue("keyword"), "成员");
    EXPECT_TRUE(popup->searchField()->showsClearIcon());
}

TEST_F(PickerTest, NullAndFalseAnswersShowAnEmptyListWithoutHeaders) {
    for (const Json& body : {Json(nullptr), Json(false)}) {
        SCOPED_TRACE(body.dump());
        backend.setAnswer(kSonPath, FakeAnswer::ok(body));
        auto popup = open();
        waitIdle(*popup);
        EXPECT_EQ(popup->currentBody(), popup->listView());
        EXPECT_TRUE(popup->rows().rows().isEmpty());
        EXPECT_FALSE(popup->hasMore());
    }
}

TEST_F(PickerTest, ClearingSearchesAgainWithoutAKeyword) {
    serve(3);
    auto popup = open();
    waitIdle(*popup);
    popup->searchField()->setText(" 晚风 ");
    waitIdle(*popup);
    EXPECT_EQ(popup->keyword(), "晚风");
    EXPECT_TRUE(popup->searchField()->showsClearIcon());
    popup->searchField()->clear();
    waitIdle(*popup);
    EXPECT_TRUE(popup->searchField()->text().isEmpty());
    EXPECT_FALSE(popup->searchField()->showsClearIcon());
    EXPECT_FALSE(backend.requestsTo(kSonPath).back().query.hasQueryItem("keyword"));
    EXPECT_EQ(backend.requestsTo(kSonPath).back().queryValue("currentPage"), "1");
}

TEST_F(PickerTest, AnAnswerOvertakenByANewerSearchIsDropped) {
    serve(3);
    auto popup = open();
    waitIdle(*popup);
    backend.enqueue(kSonPath, FakeAnswer::ok(page(1, 30, 100)).heldBack());
    popup->searchField()->setText("旧");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(popup->currentBody(), popup->spinner());
    popup->searchField()->setText("新");
    ASSERT_TRUE(waitUntil([&] { return !popup->isLoading(); }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    QApplication::processEvents();
    EXPECT_EQ(count(*popup, Kind::Member), 3);
    EXPECT_EQ(popup->rows().choice(4)->member->id, "cu-1");
    EXPECT_FALSE(popup->hasMore());
}
