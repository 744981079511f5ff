// The channel sidebar's components: rows, the create dialogs and the server header with its menu.
#include "channel_page_fixture.h"
#include "foundation/async.h"
#include "pages/channel/channel_item_with_actions.h"
#include "pages/channel/channel_tree_edits.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_header.h"
#include "widgets/channel/channel_name_field.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/create_channel_dialog.h"
#include "widgets/channel/create_group_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_button.h"
#include "widgets/popup/custom_tooltip.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace orvo;
using namespace orvo::test;

namespace t = channel_texts;

namespace {

class ChannelRowTest : public ChannelUiTest {
protected:
    std::unique_ptr<ChannelItemWithActions> row(ChannelSon s, bool member = true) {
        auto r = std::make_unique<ChannelItemWithActions>(std::move(s), ChannelItemWithActions::Actions{},
                                                          std::make_shared<ChannelRowStyle>());
        r->resize(240, 52);
        r->setMember(member);
        return r;
    }
    void grant(const Json& permission) {
        backend.setAnswer("/channel/getChannelPermissions/c1", FakeAnswer::ok(permission));
        runTask(channels->loadChannelPermission("c1"));
    }
};

TEST_F(ChannelRowTest, BadgeAndSubtitle) {
    auto r = row(son("s1", "g1", "大厅", "text", "你好"));
    const std::pair<qint64, QString> badges[] = {{0, ""}, {99, "99"}, {100, "99+"}, {5000, "99+"}};
    for (const auto& [count, text] : badges) {
        r->setUnreadCount(count);
        EXPECT_EQ(r->badgeRect().isEmpty(), count == 0) << count;
        if (count > 0) {
            EXPECT_EQ(r->badgeText(), text);
        }
    }
    EXPECT_TRUE(r->showsSubtitle());
    EXPECT_FALSE(row(son("s2", "g1", "语音", "voice", "不显示"))->showsSubtitle());
}

TEST_F(ChannelRowTest, TheMuteMarkGivesWayToTheActionsTheUsersPowersAllow) {
    struct Case {
        const char* name;
        Json permission;
        bool member;
        bool invite, edit;
    } cases[] = {
        {"both powers",
         powers({ChannelPermission::kEditChannel}, {{"s1", {ChannelPermission::kCreateInvite}}}), true, true,
         true},
        {"edit only", powers({ChannelPermission::kEditChannel}), true, false, true},
        {"invite at server level only", powers({ChannelPermission::kCreateInvite}), true, false, false},
        {"previewing", powers({ChannelPermission::kEditChannel}), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grant(c.permission);
        auto r = row(son("s1", "g1", "大厅"), c.member);
        r->setMuted(true);
        r->setUnreadCount(3);
        EXPECT_TRUE(r->showsMuteMark());
        EXPECT_FALSE(r->muteMarkRect().isEmpty());
        r->setHovered(true);
        EXPECT_FALSE(r->showsMuteMark());
        EXPECT_TRUE(r->muteMarkRect().isEmpty());
        EXPECT_EQ(r->inviteAction() != nullptr, c.invite);
        EXPECT_EQ(r->editAction() != nullptr, c.edit);
        if (c.edit) { // 10 px between the edit action and the badge
            EXPECT_EQ(r->badgeRect().left() - r->editAction()->geometry().right() - 1, 10);
        }
        r->setHovered(false);
        EXPECT_FALSE(r->editAction());
    }
}

TEST_F(ChannelRowTest, ARightClickIsTheRowsOwnAndATapOpens) {
    int taps = 0;
    QPoint menuAt;
    ChannelItemWithActions::Actions actions;
    actions.onTap = [&] { ++taps; };
    actions.onSecondaryTapDown = [&](QPoint p) { menuAt = p; };
    QWidget parent;
    ChannelItemWithActions r(son("s1", "g1", "大厅"), actions, std::make_shared<ChannelRowStyle>(), &parent);
    r.resize(240, 40);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), r.mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&r, &press);
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(menuAt, r.mapToGlobal(QPoint(5, 5)));
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(5, 5), r.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&r, &e);
    }
    EXPECT_EQ(taps, 1);
}

// Create dialogs.

class CreateDialogTest : public ChannelUiTest {};

TEST_F(CreateDialogTest, ASubChannelIsCreatedTrimmedWithANullDescriptionThenTheDialogCloses) {
    backend.setAnswer("/channelSonGroup/createChannelSon", FakeAnswer::okWithoutBody());
    std::vector<QString> order;
    std::optional<std::optional<bool>> result;
    auto run = [&]() -> QCoro::Task<> {
        result =
            co_await CreateChannelDialog::show(root.get(), "c1", "g1", [&] { order.push_back("created"); });
    };
    fireAndForget(run(), "dialog");
    auto* dialog = shown<CreateChannelDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText(), t::kCreate + t::kTextChannel);
    dialog->nameField()->setText("   ");
    dialog->handleCreate();
    emit dialog->nameField()->submitted();
    QApplication::processEvents();
    EXPECT_EQ(backend.count("/channelSonGroup/createChannelSon"), 0);

    dialog->typeCard("voice")->click();
    EXPECT_EQ(dialog->titleText(), t::kCreate + t::kVoiceChannel);
    EXPECT_EQ(dialog->descriptionText(), t::kVoiceChannelDesc);
    backend.setAnswer("/channelSonGroup/createChannelSon", FakeAnswer::okWithoutBody().heldBack());
    dialog->nameField()->setText("  开黑 语音  ");
    dialog->createButton()->click();
    dialog->handleCreate(); // a second press while busy
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(dialog->isCreating());
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::optional<bool>(true));
    EXPECT_EQ(order, std::vector<QString>{"created"});
    EXPECT_EQ(backend.count("/channelSonGroup/createChannelSon"), 1);
    EXPECT_EQ(backend.last().json(), (Json{{"channelId", "c1"},
                                           {"groupId", "g1"},
                                           {"name", "开黑 语音"},
                                           {"description", nullptr},
                                           {"type", "voice"}}));
}

TEST_F(CreateDialogTest, CancelCloseAndAFailureEachEndAsTheyShould) {
    struct Case {
        const char* name;
        std::function<void(CreateGroupDialog&)> act;
        std::optional<bool> result;
    } cases[] = {
        {"cancel", [](CreateGroupDialog& d) { d.cancelButton()->click(); }, false},
        {"dismissed", [](CreateGroupDialog& d) { d.closeWith({}); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::optional<bool>> result;
        auto run = [&]() -> QCoro::Task<> {
            result = co_await CreateGroupDialog::show(root.get(), "c1", {});
        };
        fireAndForget(run(), "dialog");
        auto* dialog = shown<CreateGroupDialog>();
        ASSERT_TRUE(dialog);
        c.act(*dialog);
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.result);
    }

    // A failed request keeps the dialog open with the name, no longer busy.
    backend.setAnswer("/channelSonGroup/createGroup", FakeAnswer::envelope(500, "重名"));
    bool created = false;
    CreateGroupDialog* dialog = CreateGroupDialog::open(root.get(), "c1", [&] { created = true; });
    dialog->nameField()->setText(" 新分组 ");
    emit dialog->nameField()->submitted();
    ASSERT_TRUE(waitUntil([&] { return backend.count("/channelSonGroup/createGroup") == 1 && settled(); }));
    QApplication::processEvents();
    EXPECT_EQ(backend.last().json(), (Json{{"channelId", "c1"}, {"name", "新分组"}}));
    EXPECT_FALSE(dialog->isCreating());
    EXPECT_EQ(dialog->nameField()->text(), " 新分组 ");
    EXPECT_FALSE(created);
    EXPECT_EQ(shown<CreateGroupDialog>(), dialog);
}

// The server header.

class ChannelHeaderTest : public ChannelUiTest {
protected:
    ChannelHeader* header(QString sub = "s1", bool previewing = false) {
        auto* h = new ChannelHeader(root.get());
        h->setGeometry(0, 0, 260, ChannelHeader::kHeight);
        ChannelHeader::Inputs in;
        in.channelName = "周末小队";
        in.channelId = "c1";
        in.channelSonId = sub;
        in.creatorId = "10001";
        in.previewing = previewing;
        in.onRefresh = [this] { ++refreshes; };
        h->setInputs(in);
        h->show();
        return h;
    }
    void grant(const Json& permission) {
        backend.setAnswer("/channel/getChannelPermissions/c1", FakeAnswer::ok(permission));
        runTask(channels->loadChannelPermission("c1"));
    }
    int refreshes = 0;
};

TEST_F(ChannelHeaderTest, TheMenuOffersWhatTheRoleAllows) {
    const QString invite = t::kInvite, settings = t::kServerSettings, group = t::kCreateGroup;
    struct Case {
        const char* name;
        const char* userId;
        Json permission;
        QString sub;
        QStringList entries;
    } cases[] = {
        {"creator with every power",
         "10001",
         powers(kAllPowers, {{"s1", {ChannelPermission::kCreateInvite}}}),
         "s1",
         {t::kMute, "-", invite, settings, group}},
        {"a member without powers", "10002", powers({}), "s1", {t::kMute, "-", "-", t::kLeaveServer}},
        {"no sub-channel open",
         "10002",
         powers({ChannelPermission::kCreateInvite}, {{"", {"create_invite"}}}),
         "",
         {t::kMute, "-", "-", t::kLeaveServer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(c.userId);
        grant(c.permission);
        ChannelHeader* h = header(c.sub);
        h->showChannelMenu();
        QApplication::processEvents();
        EXPECT_TRUE(h->isMenuOpen());
        EXPECT_EQ(menuTexts(), c.entries);
        menu()->closeWith({});
        QApplication::processEvents();
        delete h;
    }
}

TEST_F(ChannelHeaderTest, PreviewingOpensNothingAndTheTitleFollowsTheBanner) {
    ChannelHeader* h = header("s1", true);
    h->showChannelMenu();
    QApplication::processEvents();
    EXPECT_FALSE(menu());
    EXPECT_FALSE(h->isMenuOpen());
    ChannelHeader::Inputs in = h->inputs();
    in.backgroundOpacity = 0;
    h->setInputs(in);
    EXPECT_EQ(h->titleColor(), QColor(Qt::white));
    in.backgroundOpacity = 1;
    h->setInputs(in);
    EXPECT_EQ(h->titleColor(), ThemeHelper::textColor());
}

TEST_F(ChannelHeaderTest, MutingSendsOnlyTheServerAndReloadsTheJoinedServers) {
    grant(powers({}));
    // The joined servers, as the backend keeps their mute state.
    bool muted = false;
    backend.setHandler("/channelMute/setMute", [&](const FakeRequest&) {
        muted = true;
        return FakeAnswer::okWithoutBody();
    });
    backend.setHandler("/channelMute/cancelMute", [&](const FakeRequest&) {
        muted = false;
        return FakeAnswer::okWithoutBody();
    });
    backend.setHandler("/channel/getChannelList", [&](const FakeRequest&) {
        Channel c = demoChannel();
        c.isMuted = muted;
        return FakeAnswer::ok(Json::array({c.toJson()}));
    });
    ChannelHeader* h = header();
    h->showChannelMenu();
    choose(t::kMute);
    ASSERT_TRUE(waitUntil([&] { return backend.count("/channel/getChannelList") == 1 && settled(); }));
    EXPECT_EQ(backend.requestsTo("/channelMute/setMute").back().json(), (Json{{"channelId", "c1"}}));
    EXPECT_TRUE(unread->isChannelMuted("c1"));
    EXPECT_FALSE(h->isMenuOpen());
    h->showChannelMenu();
    choose(t::kUnmute);
    ASSERT_TRUE(waitUntil([&] { return backend.count("/channel/getChannelList") == 2 && settled(); }));
    EXPECT_FALSE(unread->isChannelMuted("c1"));

    backend.setHandler("/channelMute/setMute",
                       [](const FakeRequest&) { return FakeAnswer::envelope(500, "失败"); });
    h->showChannelMenu();
    choose(t::kMute);
    ASSERT_TRUE(waitUntil([&] { return backend.count("/channelMute/setMute") == 2 && settled(); }));
    QApplication::processEvents();
    EXPECT_FALSE(unread->isChannelMuted("c1"));
    EXPECT_TRUE(ctx.toasts().errors().back().startsWith(t::kActionFailed));
}

TEST_F(ChannelHeaderTest, LeavingClosesGoesToOnlineFriendsAndAFailureKeepsTheQuestion) {
    signInAs("10002");
    grant(powers({}));
    ChannelHeader* h = header();
    backend.setAnswer("/channel/exitChannel/c1", FakeAnswer::envelope(500, "稍后再试"));
    h->showChannelMenu();
    choose(t::kLeaveServer);
    ConfirmDialog* confirm = confirmDialog();
    ASSERT_TRUE(confirm);
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return backend.count("/channel/exitChannel/c1") == 1 && settled(); }));
    QApplication::processEvents();
    EXPECT_EQ(confirmDialog(), confirm);
    EXPECT_TRUE(navigator->visits.isEmpty());

    backend.setAnswer("/channel/exitChannel/c1", FakeAnswer::okWithoutBody());
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.isEmpty() && settled(); }));
    EXPECT_EQ(navigator->visits, QStringList{"/friend/friend-info/online"});
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success).back(), t::kLeft);
    EXPECT_EQ(backend.count("/channel/getChannelList"), 1);
    EXPECT_FALSE(confirmDialog());
}

// The page's edits of its copy, as index logic.

TEST(ChannelTreeEdits, MovesOfGroupsAndSubChannels) {
    auto ids = [](const Channel& c) {
        QStringList out;
        for (const ChannelGroup& g : *c.channelGroups) {
            QStringList sons;
            for (const ChannelSon& s : g.channelSons)
                sons << s.id;
            out << g.id + "[" + sons.join(',') + "]";
        }
        return out.join(' ');
    };
    Channel base = demoChannel(); // g1[s1,s2] g2[s3]
    struct Case {
        const char* name;
        std::function<Channel(Channel)> move;
        const char* after;
    } cases[] = {
        {"group down", [](Channel c) { return channel_tree::withGroupMoved(c, 0, 1); }, "g2[s3] g1[s1,s2]"},
        {"group up", [](Channel c) { return channel_tree::withGroupMoved(c, 1, 0); }, "g2[s3] g1[s1,s2]"},
        {"group out of range", [](Channel c) { return channel_tree::withGroupMoved(c, 0, 2); },
         "g1[s1,s2] g2[s3]"},
        {"within a group", [](Channel c) { return channel_tree::withSonMoved(c, 0, 0, 1, 0); },
         "g1[s2,s1] g2[s3]"},
        {"across, to the top", [](Channel c) { return channel_tree::withSonMoved(c, 1, 0, 0, 1); },
         "g1[s1] g2[s2,s3]"},
        {"the last one out", [](Channel c) { return channel_tree::withSonMoved(c, 0, 1, 2, 0); },
         "g1[s1,s2,s3] g2[]"},
        {"past the end", [](Channel c) { return channel_tree::withSonMoved(c, 0, 0, 2, 0); },
         "g1[s1,s2] g2[s3]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(c.move(base)).toStdString(), c.after) << c.name;
    const Channel moved = channel_tree::withSonMoved(base, 0, 1, 0, 0);
    EXPECT_EQ(moved.channelGroups->at(0).channelSons[0].groupId, "g2") << "a moved record keeps its group id";
}

} // namespace
