// Invitations: the records and clients, the join flow, the incoming invitation dialog and the
// invitation page with its hand-off to a running client.
#include "api/channel/channel_invite_api.h"
#include "api/channel/channel_invite_record_api.h"
#include "channel_page_fixture.h"
#include "foundation/iso_time.h"
#include "models/channel/channel_invite.h"
#include "models/channel/channel_invite_info.h"
#include "models/channel/channel_invite_record.h"
#include "pages/channel/channel_invite_page.h"
#include "support/state_recorder.h"
#include "widgets/channel/channel_invite_card.h"
#include "widgets/channel/channel_invite_dialog.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;
using test::waitUntil;

namespace {

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

Json inviteInfo(const QString& code = QStringLiteral("OV1")) {
    return Json{{"id", "inv-1"},     {"channelId", "c9"},     {"channelSonId", "s9"}, {"code", code},
                {"userId", "10003"}, {"nickname", "晚风"},    {"headPortrait", ""},   {"channelName", "农场"},
                {"channelIcon", ""}, {"channelOnlineNum", 0}, {"channelNum", 12}};
}

Json joined(const QString& id = QStringLiteral("c9")) {
    return Json{{"id", id},       {"channelSonId", "s9"}, {"defaultChannel", "s9"},
                {"name", "农场"}, {"icon", nullptr},      {"isJoin", true}};
}

} // namespace

TEST(InvitationModels, MemberFlagsOptionalTimesAndRoundTrips) {
    const Json base{
        {"id", "r1"}, {"userId", "u1"}, {"headPortrait", "/a.png"}, {"joinTime", "2024-03-05 14:07:09"}};
    struct Case {
        const char* what;
        Json value; // null: the key is absent
        bool member;
    } cases[] = {{"1", 1, true},         {"1.0", 1.0, true},    {"true", true, true},
                 {"false", false, false}, {"0", 0, false},       {"2", 2, false},
                 {"\"1\"", "1", false},   {"absent", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json j = base;
        if (!c.value.is_null())
            j["isInChannel"] = c.value;
        EXPECT_EQ(ChannelInviteRecord::fromJson(j).isInChannel, c.member);
    }
    Json withNull = base;
    withNull["activeTime"] = nullptr;
    const ChannelInviteRecord record = ChannelInviteRecord::fromJson(withNull);
    EXPECT_FALSE(record.activeTime);
    EXPECT_FALSE(record.isOnline);
    // A blank between date and time, no zone: local wall time.
    EXPECT_EQ(record.joinTime.time(), QTime(14, 7, 9));
    const Json written = record.toJson();
    EXPECT_TRUE(written.at("activeTime").is_null());
    EXPECT_EQ(written.size(), 9u);
    EXPECT_EQ(ChannelInviteRecord::fromJson(written).joinTime, record.joinTime);

    const Json code{{"id", "i1"},
                    {"channelId", "c1"},
                    {"code", "OV1"},
                    {"expireTime", "2024-03-05T14:07"},
                    {"acceptNum", 2.9},
                    {"disabled", false},
                    {"createTime", "2024-03-01 08:00:00"},
                    {"userId", "u1"}};
    const ChannelInvite invite = ChannelInvite::fromJson(code);
    EXPECT_EQ(invite.acceptNum, 2);
    EXPECT_FALSE(invite.nickname);
    const Json back = invite.toJson();
    std::vector<std::string> keys;
    for (auto it = back.begin(); it != back.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "channelId", "code", "expireTime", "acceptNum",
                                              "disabled", "createTime", "userId", "nickname", "nicknameCode",
                                              "headPortrait", "channelSonName", "channelSonType"}));
    EXPECT_EQ(ChannelInvite::fromJson(back).expireTime, invite.expireTime);

    const JoinChannelResult result = JoinChannelResult::fromJson(joined());
    EXPECT_EQ(result.toJson(), joined());
}

TEST(InvitationModels, InviteInfoIsStrict) {
    Json fractional = inviteInfo();
    fractional["channelNum"] = 12.5;
    EXPECT_EQ(ChannelInviteInfo::fromJson(fractional).channelNum, 12);
    EXPECT_EQ(ChannelInviteInfo::fromJson(inviteInfo()).toJson(), inviteInfo());
    for (const char* key : {"headPortrait", "channelOnlineNum", "code"}) {
        SCOPED_TRACE(key);
        Json nulled = inviteInfo();
        nulled[key] = nullptr;
        EXPECT_THROW(ChannelInviteInfo::fromJson(nulled), JsonError);
        Json missing = inviteInfo();
        missing.erase(key);
        EXPECT_THROW(ChannelInviteInfo::fromJson(missing), JsonError);
    }
}

class InvitationTest : public test::ChannelUiTest {
protected:
    ChannelInviteDialogArgs args(const QString& code = QStringLiteral("OV1")) {
        ChannelInviteDialogArgs a;
        a.code = code;
        a.nickname = QStringLiteral("晚风");
        a.channelName = QStringLiteral("农场");
        a.channelNum = 12;
        return a;
    }
    ChannelInviteDialogContent* incoming() {
        QCoreApplication::processEvents(); // the dialog opens in a later turn
        return shown<ChannelInviteDialogContent>();
    }
};

TEST_F(InvitationTest, RequestShapes) {
    backend.setAnswer("/channelInvite/joinChannel/a/b?c", FakeAnswer::ok(joined()));
    backend.setAnswer("/channelInvite/getInviteInfo/a/b?c", FakeAnswer::ok(inviteInfo()));
    backend.setAnswer("/channelInvite/getInviteCode/c1/", FakeAnswer::ok(Json{{"inviteCode", "OV1"}}));
    backend.setAnswer("/channelInvite/getInviteList", FakeAnswer::ok(Json{{"list", Json::array()}}));
    backend.setAnswer("/channelInvite/disableInviteCode", FakeAnswer::okWithoutBody());
    backend.setAnswer("/channelInvite/sendInvite", FakeAnswer::okWithoutBody());
    backend.setAnswer("/channelInviteRecord/getInviteRecordList",
                      FakeAnswer::ok(Json{{"list", Json::array()}}));
    ChannelInviteApi invites(*api);
    struct Case {
        const char* what;
        std::function<QCoro::Task<>()> call;
        const char* sent; // path with query, as it went over the wire
        const char* body; // nullptr for a GET
    } cases[] = {
        {"join, the code one segment", [&] { return ignore(invites.joinChannel("a/b?c")); },
         "/api/channelInvite/joinChannel/a%2Fb%3Fc", "{}"},
        {"info, the code one segment", [&] { return ignore(invites.getInviteInfo("a/b?c")); },
         "/api/channelInvite/getInviteInfo/a%2Fb%3Fc", nullptr},
        {"code without a sub-channel", [&] { return ignore(invites.getInviteCode("c1", "")); },
         "/api/channelInvite/getInviteCode/c1/", nullptr},
        {"list without keyword", [&] { return ignore(invites.getInviteList("c1", 3, "", "all")); },
         "/api/channelInvite/getInviteList?channelId=c1&status=all&currentPage=3&pageSize=20", nullptr},
        {"list with keyword", [&] { return ignore(invites.getInviteList("c1", 1, "ov", "normal")); },
         "/api/channelInvite/getInviteList?channelId=c1&status=normal&keyword=ov&currentPage=1&pageSize=20",
         nullptr},
        {"void", [&] { return invites.disableInviteCode("c1", "i1"); },
         "/api/channelInvite/disableInviteCode", R"({"channelId":"c1","inviteId":"i1"})"},
        {"send", [&] { return invites.sendInvite("c1", "s1", "f1"); }, "/api/channelInvite/sendInvite",
         R"({"channelId":"c1","channelSonId":"s1","sessionId":"f1"})"},
        {"records",
         [&] {
             return ignore(
                 ChannelInviteRecordApi(*api).getInviteRecordList("c1", "i1", PaginationParams{2, 20}));
         },
         "/api/channelInviteRecord/"
         "getInviteRecordList?channelId=c1&channelInviteId=i1&currentPage=2&pageSize=20",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearLog();
        runTask(c.call());
        const test::FakeRequest& r = backend.last();
        const QString sent = r.rawPath + (r.rawQuery.isEmpty() ? QString() : "?" + r.rawQuery);
        EXPECT_EQ(sent, QString::fromUtf8(c.sent));
        EXPECT_EQ(r.method, c.body ? "POST" : "GET");
        if (c.body) {
            EXPECT_EQ(r.json(), parseJson(QByteArray(c.body)));
        }
    }
    // A null avatar in the answer fails the read.
    Json nulled = inviteInfo();
    nulled["headPortrait"] = nullptr;
    backend.setAnswer("/channelInvite/getInviteInfo/OV2", FakeAnswer::ok(nulled));
    EXPECT_THROW(runTask(invites.getInviteInfo("OV2")), JsonError);
}

TEST_F(InvitationTest, JoinFlowJoinsReloadsAndGoesUnlessTheScreenWent) {
    backend.setAnswer("/channelInvite/joinChannel/OV1", FakeAnswer::ok(joined()));
    EXPECT_TRUE(runTask(ChannelJoinFlow::run("OV1", root.get())));
    EXPECT_EQ(navigator->visits, QStringList{"/channel/c9/s9"});
    EXPECT_EQ(backend.count("/channel/getChannelList"), 1);
    const auto order = backend.requests();
    EXPECT_EQ(order.front().apiPath, "/channelInvite/joinChannel/OV1");

    EXPECT_FALSE(runTask(ChannelJoinFlow::run("OV1", root.get(), [] { return false; })));
    EXPECT_EQ(navigator->visits.size(), 1);
    EXPECT_EQ(backend.count("/channel/getChannelList"), 1); // nothing after the join

    backend.setAnswer("/channelInvite/joinChannel/BAD", FakeAnswer::envelope(500, "邀请链接无效"));
    EXPECT_THROW(runTask(ChannelJoinFlow::run("BAD", root.get())), std::exception);
    EXPECT_EQ(navigator->visits.size(), 1);
}

TEST_F(InvitationTest, IncomingDialogClosesTheTopLayerAndOnlyOneStays) {
    auto* other = new DialogCard(8);
    host->openModal(other);
    ASSERT_EQ(host->modalLayers().size(), 1);
    ChannelInviteDialog::show(args("OV1"), root.get());
    EXPECT_TRUE(host->modalLayers().isEmpty() || host->modalLayers().front()->isClosing());
    ChannelInviteDialogContent* first = incoming();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dialog()->card()->onlineLabel()->text(), "0人在线");

    QPointer<ChannelInviteDialogContent> firstAlive(first);
    ChannelInviteDialog::show(args("OV2"), root.get());
    ChannelInviteDialogContent* second = incoming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstAlive.isNull());
    ASSERT_TRUE(second);
    EXPECT_EQ(host->findChildren<ChannelInviteDialogContent*>().size(), 1);

    // A tap outside or Esc does not close it; declining does, and sends nothing.
    EXPECT_FALSE(host->topModal()->dismiss());
    second->dialog()->declineButton()->click();
    EXPECT_FALSE(incoming());
    EXPECT_EQ(backend.count("/channelInvite/joinChannel/OV2"), 0);
}

TEST_F(InvitationTest, IncomingDialogAcceptsOnceAndStaysAfterAFailure) {
    backend.setAnswer("/channelInvite/joinChannel/OV1", FakeAnswer::envelope(500, "邀请已失效").heldBack());
    ChannelInviteDialog::show(args("OV1"), root.get());
    ChannelInviteDialogContent* dialog = incoming();
    ASSERT_TRUE(dialog);
    dialog->dialog()->acceptButton()->click();
    dialog->dialog()->acceptButton()->click(); // busy: ignored
    dialog->handleAccept();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_TRUE(dialog->dialog()->acceptButton()->isLoading());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isBusy(); }));
    EXPECT_EQ(backend.count("/channelInvite/joinChannel/OV1"), 1);
    EXPECT_EQ(incoming(), dialog);
    EXPECT_TRUE(navigator->visits.isEmpty());

    backend.setAnswer("/channelInvite/joinChannel/OV1", FakeAnswer::ok(joined()));
    dialog->dialog()->acceptButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.isEmpty(); }));
    EXPECT_EQ(navigator->visits, QStringList{"/channel/c9/s9"});
    EXPECT_FALSE(incoming());
}

class InvitePageTest : public InvitationTest {
protected:
    InvitePageTest() { backend.setAnswer("/channelInvite/getInviteInfo/OV1", FakeAnswer::ok(inviteInfo())); }

    std::unique_ptr<ChannelInvitePage> open(quint16 port, const QString& code = QStringLiteral("OV1")) {
        auto page = std::make_unique<ChannelInvitePage>(code);
        page->setHandOffPort(port);
        spy = std::make_unique<QSignalSpy>(page.get(), &ChannelInvitePage::handOffFinished);
        page->show();
        return page;
    }
    // A port with nothing listening on it.
    static quint16 closedPort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    std::unique_ptr<QSignalSpy> spy;
    test::FakeBackend client; // the running client's loopback server
};

TEST_F(InvitePageTest, HandOffTakenShowsTheSuccessPageWhoseButtonSendsAgain) {
    client.setAnswer("/showChannelInvite", FakeAnswer::raw(200, "application/json", R"({"success":true})"));
    auto page = open(client.port());
    ASSERT_TRUE(waitUntil([&] { return spy->size() == 1; }));
    EXPECT_EQ(page->view(), ChannelInvitePage::View::HandedOff);
    const test::FakeRequest& sent = client.last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("content-type"), "application/json");
    EXPECT_EQ(sent.header("origin"), ctx->config().webHost.toUtf8());
    EXPECT_EQ(sent.json(), inviteInfo());
    ASSERT_TRUE(page->resendButton());
    page->resendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return spy->size() == 2; }));
    EXPECT_EQ(client.count("/showChannelInvite"), 2);
    page->useWebButton()->click();
    EXPECT_EQ(navigator->visits, QStringList{"/login?channelCode=OV1"});
}

TEST_F(InvitePageTest, AnyOtherHandOffOutcomeLeavesTheInvitationSilently) {
    struct Case {
        const char* what;
        std::optional<FakeAnswer> answer; // none: nothing listens
    } cases[] = {
        {"success false", FakeAnswer::raw(200, "application/json", R"({"success":false})")},
        {"empty", FakeAnswer::raw(200, "application/json", "")},
        {"not JSON", FakeAnswer::raw(200, "text/html", "<html>ok</html>")},
        {"another status", FakeAnswer::raw(409, "application/json", R"({"success":true})")},
        {"nothing listening", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client.clearScripts();
        if (c.answer)
            client.setAnswer("/showChannelInvite", *c.answer);
        auto page = open(c.answer ? client.port() : closedPort());
        ASSERT_TRUE(waitUntil([&] { return spy->size() == 1; }));
        EXPECT_EQ(spy->at(0).at(0).toBool(), false);
        EXPECT_EQ(page->view(), ChannelInvitePage::View::Invitation);
        EXPECT_TRUE(ctx.toasts().errors().isEmpty());
    }
}

TEST_F(InvitePageTest, ContinueJoinsWhenSignedInElseGoesToTheLoginWithTheCode) {
    backend.setAnswer("/channelInvite/joinChannel/OV1", FakeAnswer::envelope(500, "邀请已失效"));
    auto page = open(closedPort());
    ASSERT_TRUE(waitUntil([&] { return spy->size() == 1; }));
    ASSERT_TRUE(page->continueButton());
    EXPECT_EQ(page->continueButton()->text(), "接受邀请");
    page->continueButton()->click();
    ASSERT_TRUE(waitUntil(
        [&] { return backend.count("/channelInvite/joinChannel/OV1") == 1 && !page->isJoining(); }));
    EXPECT_TRUE(navigator->visits.isEmpty());
    EXPECT_FALSE(page->continueButton()->isLoading());
    backend.setAnswer("/channelInvite/joinChannel/OV1", FakeAnswer::ok(joined()));
    page->continueButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.isEmpty(); }));
    EXPECT_EQ(navigator->visits, QStringList{"/channel/c9/s9"});

    runTask(UserService::instance().logout());
    navigator->visits.clear();
    backend.setAnswer("/channelInvite/getInviteInfo/a/b?c", FakeAnswer::ok(inviteInfo("a/b?c")));
    auto signedOut = open(closedPort(), "a/b?c");
    ASSERT_TRUE(waitUntil([&] { return spy->size() == 1; }));
    EXPECT_EQ(signedOut->continueButton()->text(), "使用网页版加入");
    signedOut->continueButton()->click();
    EXPECT_EQ(navigator->visits, QStringList{"/login?channelCode=a%2Fb%3Fc"});
}

TEST_F(InvitePageTest, AnUnreadableInvitationShowsTheErrorPage) {
    Json nulled = inviteInfo();
    nulled["headPortrait"] = nullptr;
    backend.setAnswer("/channelInvite/getInviteInfo/OV1", FakeAnswer::ok(nulled));
    auto page = open(closedPort());
    ASSERT_TRUE(waitUntil([&] { return page->view() != ChannelInvitePage::View::Loading; }));
    EXPECT_EQ(page->view(), ChannelInvitePage::View::Error);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"获取邀请信息失败"});
    EXPECT_EQ(client.count("/showChannelInvite"), 0);
    page->skipButton()->click();
    EXPECT_EQ(navigator->visits, QStringList{"/friend/friend-info/online"});
}
