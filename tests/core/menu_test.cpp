#include "core/menu_fixture.h"
#include "providers/channel_provider.h"
#include "providers/game_room_provider.h"
#include "providers/unread_provider.h"
#include "utils/badge_text.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/menu/glyph_text_button.h"
#include "widgets/menu/menu.h"
#include "widgets/menu/menu_item.h"
#include "widgets/menu/texts.h"
#include "widgets/menu/user_info_tooltip.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/settings/settings_overlay.h"
#include "widgets/user/user_avatar.h"
#include "widgets/user/user_profile_card.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class MenuTest : public test::ShellFixture {
protected:
    MenuTest() {
        channels = &ctx->provide<ChannelProvider>(std::make_unique<ChannelProvider>());
        unread = &ctx->provide<UnreadProvider>(std::make_unique<UnreadProvider>());
        ctx.preferences().setValue(QStringLiteral("app_tutorial_guide_shown"), true);
    }

    Menu* buildMenu(const QString& location = QStringLiteral("/friend/friend-info/online")) {
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        menu = new Menu(location, content);
        layout->addWidget(menu, 0, Qt::AlignLeft);
        window->show();
        return menu;
    }

    static Channel channel(const char* id, const char* name, const char* sub = "s1") {
        return Channel::fromJson(Json{{"id", id}, {"name", name}, {"defaultChannel", sub}});
    }

    QList<bool> mainSelection() const {
        QList<bool> out;
        for (MenuItem* item : menu->mainEntries())
            out.append(item->isSelected());
        return out;
    }

    ModalLayer* topLayer() const { return host->topModal(); }

    ChannelProvider* channels = nullptr;
    UnreadProvider* unread = nullptr;
    Menu* menu = nullptr;
};

TEST(MenuSelection, MainEntriesByFragmentAndChannelsByTheirOwnSegment) {
    const struct {
        const char* location;
        const char* fragment;
        bool selected;
    } mains[] = {
        {"/friend/friend-info/online", "/friend", true}, {"/friend/session-item/s1", "/friend", true},
        {"/games/room-detail/r9", "/games", true},       {"/games/hot-game", "/friend", false},
        {"/hot-channel", "/hot-channel", true},          {"/cloud-server/manage/3", "/cloud-server", true}};
    for (const auto& c : mains) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(Menu::isSelected(QString::fromUtf8(c.location), QString::fromUtf8(c.fragment)), c.selected);
    }
    const struct {
        const char* location;
        const char* id;
        bool selected;
    } channelCases[] = {{"/channel/12/5", "12", true},     {"/channel/123/5", "12", false},
                        {"/channel/12", "12", true},       {"/channel/1/12", "12", false},
                        {"/channel/12?x=1", "12", true},   {"/hot-channel/12", "12", false},
                        {"/channel/a%2Fb/1", "a/b", true}, {"/channel/", "", false}};
    for (const auto& c : channelCases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(Menu::isChannelSelected(QString::fromUtf8(c.location), QString::fromUtf8(c.id)),
                  c.selected);
    }
}

TEST(MenuGameEntry, GoesToTheRoomWithAnIdElseToTheHall) {
    const Menu::GameEntry hall = Menu::gameEntry(false, QStringLiteral("r1"));
    EXPECT_EQ(hall.label, menu_texts::kGameHall);
    EXPECT_EQ(hall.icon, "game");
    EXPECT_EQ(hall.location, "/games/hot-game");
    EXPECT_EQ(hall.extra.toMap().value("className").toString(), QStringLiteral("热门游戏"));

    const Menu::GameEntry room = Menu::gameEntry(true, QStringLiteral("r 1/2"));
    EXPECT_EQ(room.label, menu_texts::kBackToRoom);
    EXPECT_EQ(room.icon, "battle");
    EXPECT_EQ(room.location, "/games/room-detail/r%201%2F2");
    EXPECT_FALSE(room.extra.isValid());

    // In a room whose id is unknown: the hall, under the room's label.
    const Menu::GameEntry noId = Menu::gameEntry(true, QString());
    EXPECT_EQ(noId.label, menu_texts::kBackToRoom);
    EXPECT_EQ(noId.location, "/games/hot-game");
}

TEST_F(MenuTest, SelectionAndTapsFollowTheLocation) {
    channels->setChannels({channel("12", "十二"), channel("123", "一二三", "77")});
    buildMenu();
    EXPECT_EQ(mainSelection(), (QList<bool>{true, false, false, false}));
    ASSERT_EQ(menu->channelEntries().size(), 2);

    menu->setLocation(QStringLiteral("/channel/123/77"));
    EXPECT_EQ(mainSelection(), (QList<bool>{false, false, false, false}));
    EXPECT_FALSE(menu->channelEntries()[0]->isSelected());
    EXPECT_TRUE(menu->channelEntries()[1]->isSelected());

    menu->channelEntries()[1]->tap();
    menu->mainEntries()[2]->tap();
    menu->mainEntries()[3]->tap();
    menu->setGameRoom(true, QStringLiteral("r5"));
    EXPECT_EQ(menu->mainEntries()[3]->label(), menu_texts::kBackToRoom);
    menu->mainEntries()[3]->tap();
    ASSERT_EQ(navigator->visits.size(), 4u);
    EXPECT_EQ(navigator->visits[0].location, "/channel/123/77");
    EXPECT_EQ(navigator->visits[1].location, "/cloud-server");
    EXPECT_EQ(navigator->visits[2].location, "/games/hot-game");
    EXPECT_EQ(navigator->visits[3].location, "/games/room-detail/r5");

    // The list follows the provider.
    channels->setChannels({channel("9", "")});
    ASSERT_EQ(menu->channelEntries().size(), 1);
    EXPECT_EQ(menu->channelEntries()[0]->label(), QString());
}

TEST_F(MenuTest, TheGamesEntryFollowsTheCurrentRoom) {
    auto& room = ctx->provide<GameRoomProvider>(std::make_unique<GameRoomProvider>());
    room.setRoomState(QStringLiteral("r5"));
    buildMenu();
    EXPECT_EQ(menu->mainEntries()[3]->label(), menu_texts::kBackToRoom);
    menu->mainEntries()[3]->tap();
    room.clearRoomState();
    EXPECT_EQ(menu->mainEntries()[3]->label(), menu_texts::kGameHall);
    menu->mainEntries()[3]->tap();
    ASSERT_EQ(navigator->visits.size(), 2u);
    EXPECT_EQ(navigator->visits[0].location, "/games/room-detail/r5");
    EXPECT_EQ(navigator->visits[1].location, "/games/hot-game");
}

TEST_F(MenuTest, MessagesBadgeFollowsTheUnreadTotal) {
    buildMenu();
    MenuItem* messages = menu->mainEntries()[0];
    EXPECT_EQ(badgeText(messages->badgeCount()), "");
    unread->updateSessionUnread(QStringLiteral("s1"), 60);
    unread->setFriendRequestUnread(45);
    EXPECT_EQ(badgeText(messages->badgeCount()), "99+");
    unread->clearSessionUnread(QStringLiteral("s1"));
    EXPECT_EQ(badgeText(messages->badgeCount()), "45");
}

TEST_F(MenuTest, WithoutAUserThereIsNoAvatarAndNoPopup) {
    buildMenu();
    EXPECT_EQ(menu->avatar(), nullptr);
    signIn();
    ASSERT_NE(menu->avatar(), nullptr);
    EXPECT_EQ(menu->avatar()->imageUrl(), QString());
}

TEST_F(MenuTest, PopupSitsOnTheWindowBottomRightOfTheAvatar) {
    signIn();
    buildMenu();
    ASSERT_NE(menu->avatar(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return menu->avatar()->isVisible() && menu->avatar()->width() > 0; }));
    UserInfoTooltip* popup = UserInfoTooltip::showUserInfo(menu->avatar());
    ASSERT_NE(popup, nullptr);
    const QRect box(popup->mapTo(window.get(), QPoint(0, 0)), popup->size());
    EXPECT_EQ(box.left(), menu->avatar()->mapTo(window.get(), QPoint(0, 0)).x() + 72);
    EXPECT_EQ(box.bottom(), window->height() - 1);
    EXPECT_EQ(box.width(), UserInfoTooltip::kWidth);
    EXPECT_GE(box.height(), UserInfoTooltip::kMinHeight);
    ASSERT_TRUE(test::waitUntil([&] { return popup->card()->view() == UserProfileCard::View::Card; }));
    ASSERT_TRUE(popup->card()->shownUser().has_value());
    EXPECT_EQ(popup->card()->shownUser()->nickname, UserService::instance().getCurrentUser()->nickname);
    // Once the card is built its measured height still ends on the window's bottom edge.
    ASSERT_TRUE(test::waitUntil([&] {
        return popup->mapTo(window.get(), QPoint(0, popup->height() - 1)).y() == window->height() - 1;
    }));

    // "用户设置" closes the popup and opens the settings.
    popup->settingsButton()->click();
    ASSERT_NE(topLayer(), nullptr);
    EXPECT_NE(qobject_cast<SettingsOverlay*>(topLayer()->card()), nullptr);
    EXPECT_EQ(host->modalLayers().size(), 1);
}

TEST_F(MenuTest, SignOutSucceedsOnlyWhenTheServerAgrees) {
    signIn();
    buildMenu();
    ASSERT_TRUE(test::waitUntil([&] { return menu->avatar()->isVisible(); }));

    // Refused: silent, still signed in, no navigation.
    backend.enqueue(QStringLiteral("/user/logout"), test::FakeAnswer::envelope(500, QStringLiteral("忙")));
    UserInfoTooltip::showUserInfo(menu->avatar())->signOutButton()->click();
    auto* confirm = qobject_cast<ConfirmDialog*>(topLayer()->card());
    ASSERT_NE(confirm, nullptr);
    confirm->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(QStringLiteral("/user/logout")) == 1; }));
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_TRUE(UserService::instance().isLoggedIn());
    EXPECT_TRUE(navigator->visits.empty());

    // Agreed: signed out, then the login page.
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; })); // the question closed
    backend.enqueue(QStringLiteral("/user/logout"), test::FakeAnswer::okWithoutBody());
    UserInfoTooltip::showUserInfo(menu->avatar())->signOutButton()->click();
    confirm = qobject_cast<ConfirmDialog*>(topLayer()->card());
    ASSERT_NE(confirm, nullptr);
    confirm->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !navigator->visits.empty(); }));
    EXPECT_FALSE(UserService::instance().isLoggedIn());
    EXPECT_EQ(navigator->visits.back().location, "/login");
}

} // namespace
