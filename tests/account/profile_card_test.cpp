// The user card against the fake backend: what it loads and shows, stale answers, and its two
// actions.
#include "account/login_fixture.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/user/activity_box.h"
#include "widgets/user/profile_hover_button.h"
#include "widgets/user/user_profile_card.h"

#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

Json userJson(const QString& id, const QString& nickname, const QString& introduction = {}) {
    return Json{{"id", id},           {"nickname", nickname}, {"nicknameCode", nickname + "#0001"},
                {"headPortrait", ""}, {"background", ""},     {"introduction", introduction},
                {"isOnline", true}};
}

Json profile(const QString& id, const QString& nickname, Json roles = Json::array(), Json process = nullptr) {
    return Json{{"userInfo", userJson(id, nickname)},
                {"badgeList", Json::array()},
                {"channelRoles", std::move(roles)},
                {"process", std::move(process)}};
}

Json activity(const char* type, Json remark, const char* desc, qint64 ms) {
    return Json{{"startTime", "2026-01-15T10:00:00"},
                {"remark", std::move(remark)},
                {"processIcon", ""},
                {"processDesc", desc},
                {"processType", type},
                {"timeLeft", ms}};
}

class ProfileCardTest : public AccountUiFixture {
protected:
    ProfileCardTest() { navigator = &ctx->provide<Navigator>(std::make_unique<RecordingNavigator>()); }

    std::unique_ptr<UserProfileCard> card(UserProfileCardOptions options) {
        auto c = std::make_unique<UserProfileCard>(*api, std::move(options));
        c->resize(280, 400);
        c->show();
        return c;
    }
    UserProfileCardOptions forUser(const QString& id, std::optional<QString> channel = std::nullopt) {
        UserProfileCardOptions o;
        o.userId = id;
        o.channelId = std::move(channel);
        return o;
    }
    bool settled(UserProfileCard& c) {
        return waitUntil([&] { return !c.isLoading(); });
    }

    RecordingNavigator* navigator = nullptr;
};

} // namespace

TEST_F(ProfileCardTest, AnswerForAnEarlierUserIsDropped) {
    backend.setHandler("/user/getInfoByUserId", [](const FakeRequest& r) {
        const QString id = r.queryValue("userId");
        FakeAnswer a = FakeAnswer::ok(profile(id, id == "slow" ? "慢用户" : "快用户"));
        return id == "slow" ? a.heldBack() : a;
    });
    auto c = card(forUser("slow"));
    EXPECT_EQ(c->view(), UserProfileCard::View::Loading);
    c->setOptions(forUser("fast"));
    ASSERT_TRUE(waitUntil([&] { return requests("/user/getInfoByUserId") == 2 && !c->isLoading(); }));
    EXPECT_EQ(c->shownUser()->nickname, "快用户");
    // The slow answer arrives later and changes nothing.
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(c->shownUser()->nickname, "快用户");
    EXPECT_EQ(c->view(), UserProfileCard::View::Card);
}

TEST_F(ProfileCardTest, GivenUserIsShownAsItIsAndNothingIsLoaded) {
    UserProfileCardOptions o;
    o.user = User::fromJson(userJson("7", "晚风"));
    auto c = card(o);
    EXPECT_EQ(c->view(), UserProfileCard::View::Card);
    EXPECT_EQ(c->shownUser()->nickname, "晚风");
    EXPECT_EQ(requests("/user/getInfoByUserId"), 0);
    // Neither an id nor a user: the error view with its fixed text.
    auto empty = card({});
    EXPECT_EQ(empty->view(), UserProfileCard::View::Error);
    EXPECT_EQ(empty->errorText(), "无用户数据");
}

TEST_F(ProfileCardTest, OptionsAgainReloadOnlyWhenTheUserChanges) {
    backend.setAnswer("/user/getInfoByUserId", FakeAnswer::ok(profile("1", "一号")));
    auto c = card(forUser("1", QString("ch")));
    ASSERT_TRUE(settled(*c));
    UserProfileCardOptions same = forUser("1", QString("ch"));
    same.showActions = true;
    c->setOptions(same);
    EXPECT_FALSE(c->isLoading());
    EXPECT_EQ(c->findChildren<ProfileHoverButton*>().size(), 2);
    c->setOptions(forUser("1", QString("other")));
    ASSERT_TRUE(settled(*c));
    EXPECT_EQ(requests("/user/getInfoByUserId"), 2);
    EXPECT_EQ(backend.last().queryValue("channelId"), "other");
    EXPECT_TRUE(c->findChildren<ProfileHoverButton*>().isEmpty()); // actions off again

    // Given users compare by their JSON text.
    UserProfileCardOptions given;
    given.user = User::fromJson(userJson("9", "九"));
    c->setOptions(given);
    EXPECT_EQ(c->shownUser()->nickname, "九");
    given.user->nickname = "九号";
    c->setOptions(given);
    EXPECT_EQ(c->shownUser()->nickname, "九号");
}

TEST_F(ProfileCardTest, FailedLoadShowsTheErrorText) {
    backend.setAnswer("/user/getInfoByUserId", FakeAnswer::envelope(500, "用户不存在"));
    auto c = card(forUser("404"));
    ASSERT_TRUE(settled(*c));
    EXPECT_EQ(c->view(), UserProfileCard::View::Error);
    EXPECT_EQ(c->errorText(), "用户不存在");
}

TEST_F(ProfileCardTest, IntroductionSectionOnlyForANonEmptyText) {
    struct Case {
        QString introduction;
        bool shown;
    } cases[] = {
        {"", false},
        {R"([{"insert":"\n"}])", false},
        {"  [{\"insert\":\"\n\"}]  ", false}, // a real line break between the quotes, blanks around
        {R"([{"insert":"热爱开黑\n"}])", true},
        {"<b>not a document</b>", true}, // the section shows an empty view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.introduction.toStdString());
        UserProfileCardOptions o;
        o.user = User::fromJson(userJson("1", "一号", c.introduction));
        auto w = card(o);
        EXPECT_EQ(w->showsIntroduction(), c.shown);
    }
}

TEST_F(ProfileCardTest, RolesAndActivityFromTheAnswer) {
    const Json roles = Json::array(
        {Json{{"id", "r1"}, {"roleName", "服主"}, {"roleColor", "#FFB74DFF"}, {"roleColorType", "single"}}});
    struct Case {
        const char* name;
        Json answer;
        size_t roles;
        QStringList activityLines;
    } cases[] = {
        {"roles, playing",
         profile("2", "二号", roles, activity("game", nullptr, "我的世界", 5400000)),
         1,
         {"我的世界", "已玩了 1小时30分钟"}},
        {"music without remark",
         profile("3", "三号", Json::array(), activity("music", nullptr, "网易云音乐", 60000)),
         0,
         {"网易云音乐", "已听了 1分钟"}},
        {"music with remark",
         profile("3", "三号", Json::array(), activity("music", "晴天", "网易云音乐", 0)),
         0,
         {"晴天", "已听了 0分钟"}},
        {"other type",
         profile("4", "四号", Json::array(), activity("video", nullptr, "某播放器", 120000)),
         0,
         {"已玩了 2分钟"}},
        {"nothing", profile("5", "五号"), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.setAnswer("/user/getInfoByUserId", FakeAnswer::ok(c.answer));
        auto w = card(forUser("x", QString("ch")));
        ASSERT_TRUE(settled(*w));
        EXPECT_EQ(w->shownRoles().size(), c.roles);
        const auto boxes = w->findChildren<ActivityBox*>();
        if (c.activityLines.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty());
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0]->lines(), c.activityLines);
            EXPECT_FALSE(boxes[0]->showsIcon()); // no icon address: the game-pad square
        }
    }
}

TEST_F(ProfileCardTest, SendMessageOpensTheConversationOrSaysItCannot) {
    backend.setAnswer("/user/getInfoByUserId", FakeAnswer::ok(profile("u/1", "斜杠")));
    UserProfileCardOptions o = forUser("u/1");
    o.showActions = true;
    auto c = card(o);
    ASSERT_TRUE(settled(*c));

    backend.setAnswer("/friendSession/createGroup", FakeAnswer::okWithoutBody());
    c->sendMessage();
    ASSERT_TRUE(waitUntil([&] { return !ctx.toasts().errors().isEmpty(); }));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"无法创建会话"});
    EXPECT_TRUE(navigator->locations.isEmpty());
    EXPECT_EQ(backend.last().json()["userIds"], Json::array({"u/1"}));

    backend.setAnswer("/friendSession/createGroup", FakeAnswer::ok(Json{{"id", "s/9"}}));
    QTest::mouseClick(c->findChildren<ProfileHoverButton*>().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !navigator->locations.isEmpty(); }));
    EXPECT_EQ(navigator->locations, QStringList{"/friend/session-item/s%2F9"});
}

TEST_F(ProfileCardTest, BlockingFromAPopupClosesItFirstThenConfirms) {
    backend.setAnswer("/user/getInfoByUserId", FakeAnswer::ok(profile("8", "八号")));
    backend.setAnswer("/userBlacklist/addToBlacklist/8", FakeAnswer::okWithoutBody());
    PopupOverlayController controller;
    UserProfileCard* shownCard = nullptr;
    auto* anchor = new QWidget;
    anchor->setFixedSize(40, 40);
    auto* popup = new PopupOverlay(anchor, {}, page.get());
    popup->setController(&controller);
    popup->setPanelBuilder([&](std::function<void()>) {
        UserProfileCardOptions o = forUser("8");
        o.showActions = true;
        o.popupController = &controller;
        shownCard = new UserProfileCard(*api, o);
        shownCard->setBlockDialogDelay(std::chrono::milliseconds(1));
        shownCard->setFixedWidth(280);
        return shownCard;
    });
    popup->move(100, 100);
    popup->show();
    controller.showOverlay();
    ASSERT_TRUE(popup->isOpen());
    ASSERT_TRUE(settled(*shownCard));

    QTest::mouseClick(shownCard->findChildren<ProfileHoverButton*>().at(1), Qt::LeftButton);
    EXPECT_FALSE(popup->isOpen()); // before the dialog
    EXPECT_EQ(host->topModal(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return host->topModal() != nullptr; }));
    auto* dialog = qobject_cast<ConfirmDialog*>(host->topModal()->card());
    ASSERT_NE(dialog, nullptr);
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return !ctx.toasts().texts(ToastKind::Success).isEmpty(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"已加入黑名单"});
    EXPECT_EQ(requests("/userBlacklist/addToBlacklist/8"), 1);
}
