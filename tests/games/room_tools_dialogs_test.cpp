// Inviting friends and servers to a room, and editing the room: what is sent, and how each
// button behaves while its request runs and after it failed.
#include "games/games_fixture.h"
#include "models/channel/channel.h"
#include "models/friend/friend_info.h"
#include "models/game/game_invite_content.h"
#include "providers/channel_provider.h"
#include "services/game/game_path_service.h"
#include "theme/theme_provider.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/edit_room_dialog.h"
#include "widgets/game/game_invite_dialog.h"
#include "widgets/game/game_path_dialog.h"
#include "widgets/game/invite_friend_dialog.h"
#include "widgets/game/room_dialog_parts.h"
#include "widgets/game/room_dialog_texts.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/user/friend_list.h"

#include <QDir>
#include <QLabel>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::room_tools_texts;

namespace {

const QString kFriendSend = QStringLiteral("/friendRecord/doSend");
const QString kChannelSend = QStringLiteral("/channelSonRecord/sendByChannel");
const QString kUpdate = QStringLiteral("/gameRooms/updateRoom");

GameRoomInfo fullRoom() {
    GameRoomInfo room;
    room.id = QStringLiteral("1001");
    room.gameRoomName = QStringLiteral("生存服周末开荒");
    room.maxHeadcount = 8;
    room.roomNo = QStringLiteral("52007");
    room.roomShareCode = QStringLiteral("ROOM2048");
    room.gameId = QStringLiteral("1");
    room.gameName = QStringLiteral("我的世界");
    room.gameIcon = QStringLiteral("http://127.0.0.1/icon.png");
    room.nodeName = QStringLiteral("上海节点");
    room.joinUserTotal = 5;
    return room;
}

GameRoomUser owner() {
    GameRoomUser user;
    user.isRoomKing = 1;
    user.userId = QStringLiteral("10002");
    user.nickname = QStringLiteral("阿杰");
    user.nicknameCode = QStringLiteral("2001");
    user.headPortrait = QStringLiteral("http://127.0.0.1/aj.png");
    return user;
}

TEST(GameInviteContent, TheFourteenKeysInOrderWithNullsForAbsentRoomTexts) {
    EXPECT_EQ(
        dumpJsonText(gameInviteContent(fullRoom(), owner())),
        QStringLiteral(R"({"gameRoomId":"1001","gameRoomName":"生存服周末开荒","maxHeadcount":8,)"
                       R"("roomNo":"52007","roomShareCode":"ROOM2048","gameId":"1","gameName":"我的世界",)"
                       R"("gameIcon":"http://127.0.0.1/icon.png","nodeName":"上海节点","joinUserTotal":5,)"
                       R"("userId":"10002","nickname":"阿杰","nicknameCode":"2001",)"
                       R"("headPortrait":"http://127.0.0.1/aj.png"})"));
    GameRoomInfo bare;
    bare.id = QStringLiteral("9");
    bare.roomShareCode = QStringLiteral("S");
    bare.gameId = QStringLiteral("2");
    EXPECT_EQ(
        dumpJsonText(gameInviteContent(bare, owner())),
        QStringLiteral(R"({"gameRoomId":"9","gameRoomName":null,"maxHeadcount":0,"roomNo":null,)"
                       R"("roomShareCode":"S","gameId":"2","gameName":null,"gameIcon":null,"nodeName":null,)"
                       R"("joinUserTotal":0,"userId":"10002","nickname":"阿杰","nicknameCode":"2001",)"
                       R"("headPortrait":"http://127.0.0.1/aj.png"})"));
}

class InviteFriendDialogTest : public GamesFixture {
protected:
    InviteFriendDialogTest() {
        Json friends = Json::array();
        for (const char* id : {"s-1", "s-2"})
            friends.push_back(Json{{"sessionId", id},
                                   {"userId", std::string("u") + id},
                                   {"nickname", std::string("好友") + id},
                                   {"nicknameCode", "0001"},
                                   {"headPortrait", nullptr},
                                   {"isOnline", true}});
        backend.setAnswer("/friendRelation/friendPage",
                          FakeAnswer::ok(Json{{"list", friends}, {"isNested", false}, {"totalPages", 1}}));
        ctx->provide<ChannelProvider>(std::make_unique<ChannelProvider>());
        show(new QWidget);
    }

    static FriendInfo friendOf(const char* sessionId) {
        return FriendInfo::fromJson(
            Json{{"sessionId", sessionId}, {"userId", "u"}, {"nickname", "n"}, {"nicknameCode", "1"}});
    }
    static ChannelSon sonOf(const char* id) {
        ChannelSon son;
        son.id = QString::fromUtf8(id);
        son.name = QStringLiteral("大厅");
        son.type = QStringLiteral("text");
        return son;
    }
};

TEST_F(InviteFriendDialogTest, AFailedSendCanBeRepeatedAndASentOneCannot) {
    // The first send to each kind of target fails, the later ones pass.
    backend.enqueue(kFriendSend, FakeAnswer::envelope(500, QStringLiteral("对方已将你拉黑")));
    backend.setAnswer(kFriendSend, FakeAnswer::okWithoutBody());
    backend.enqueue(kChannelSend, FakeAnswer::envelope(500, QStringLiteral("没有发言权限")).heldBack());
    backend.setAnswer(kChannelSend, FakeAnswer::okWithoutBody());
    auto* dialog = InviteFriendDialog::open(content, fullRoom(), owner());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentTab(), 0);
    FriendList* list = dialog->friendList();
    ASSERT_TRUE(waitUntil([&] { return list->friends().size() == 2; }));

    list->pressButton(0);
    const FriendInfo first = list->friends()[0];
    EXPECT_TRUE(list->isButtonBusy(first));
    ASSERT_TRUE(waitUntil([&] { return dialog->invitingSessionIds().isEmpty(); }));
    EXPECT_EQ(list->buttonLabel(first), QStringLiteral("邀请"));
    EXPECT_TRUE(list->isButtonActive(first));
    list->pressButton(0);
    ASSERT_TRUE(waitUntil([&] { return dialog->invitedSessionIds().contains(first.sessionId); }));
    EXPECT_EQ(list->buttonLabel(first), QStringLiteral("已邀请"));
    EXPECT_FALSE(list->isButtonActive(first));
    list->pressButton(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kFriendSend), 2);

    dialog->setCurrentTab(1);
    EXPECT_EQ(dialog->currentTab(), 1);
    dialog->handleInviteServer(sonOf("22016"));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(dialog->invitingChannelSonIds().contains("22016"));
    dialog->handleInviteServer(sonOf("22016")); // busy: nothing more
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return dialog->invitingChannelSonIds().isEmpty(); }));
    EXPECT_FALSE(dialog->invitedChannelSonIds().contains("22016"));
    dialog->handleInviteServer(sonOf("22016"));
    ASSERT_TRUE(waitUntil([&] { return dialog->invitedChannelSonIds().contains("22016"); }));
    EXPECT_EQ(backend.count(kChannelSend), 2);

    // Both kinds of target receive the same content, as a "game_invite".
    const Json toFriend = backend.requestsTo(kFriendSend).back().json();
    const Json toChannel = backend.requestsTo(kChannelSend).back().json();
    EXPECT_EQ(toFriend,
              (Json{{"sessionId", "s-1"}, {"content", dialog->content()}, {"type", "game_invite"}}));
    EXPECT_EQ(toChannel,
              (Json{{"channelSonId", "22016"}, {"content", dialog->content()}, {"type", "game_invite"}}));
    EXPECT_EQ(dialog->content(), dumpJsonText(gameInviteContent(fullRoom(), owner())));
}

TEST_F(InviteFriendDialogTest, TheContentIsTheOnesGivenAtOpening) {
    backend.setAnswer(kFriendSend, FakeAnswer::okWithoutBody());
    GameRoomInfo room = fullRoom();
    auto* dialog = InviteFriendDialog::open(content, room, owner());
    room.gameRoomName = QStringLiteral("改过的名字");
    dialog->handleInviteFriend(friendOf("s-9"));
    ASSERT_TRUE(waitUntil([&] { return dialog->invitedSessionIds().contains("s-9"); }));
    const Json sent = parseJson(toQString(backend.last().json().at("content")));
    EXPECT_EQ(sent.at("gameRoomName"), "生存服周末开荒");
    EXPECT_EQ(sent.at("userId"), "10002");
    // Closed with a send under way: the late answer changes nothing.
    backend.setAnswer(kFriendSend, FakeAnswer::okWithoutBody().heldBack());
    QPointer<InviteFriendDialog> watched = dialog;
    dialog->handleInviteFriend(friendOf("s-10"));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    dialog->closeWith();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
}

class EditRoomDialogTest : public GamesFixture {
protected:
    EditRoomDialogTest() { show(new QWidget); }
    EditRoomDialog* open() { return EditRoomDialog::open(content, fullRoom()); }
};

TEST_F(EditRoomDialogTest, TheFieldsAreCheckedOnSaveOnly) {
    namespace rt = orvo::room_dialog_texts;
    struct Case {
        QString name;
        QString seats;
        std::optional<QString> nameError;
        std::optional<QString> seatsError;
    };
    const Case cases[] = {
        {"房", "1", std::nullopt, rt::kSeatsTooFew},       {"房", "0", std::nullopt, rt::kSeatsTooFew},
        {"房", "-3", std::nullopt, rt::kSeatsTooFew},      {"房", "abc", std::nullopt, rt::kSeatsNotANumber},
        {"房", "2.5", std::nullopt, rt::kSeatsNotANumber}, {"房", "", std::nullopt, rt::kSeatsMissing},
        {"   ", "4", rt::kNameMissing, std::nullopt},
    };
    EditRoomDialog* dialog = open();
    EXPECT_EQ(dialog->nameRow()->text(), "生存服周末开荒");
    EXPECT_EQ(dialog->seatsRow()->text(), "8");
    EXPECT_EQ(dialog->passwordRow()->text(), "");
    dialog->seatsRow()->field()->setText(QStringLiteral("1"));
    EXPECT_EQ(dialog->seatsRow()->errorText(), std::nullopt); // nothing while typing
    for (const Case& c : cases) {
        SCOPED_TRACE((c.name + "/" + c.seats).toStdString());
        dialog->nameRow()->field()->setText(c.name);
        dialog->seatsRow()->field()->setText(c.seats);
        dialog->save();
        EXPECT_EQ(dialog->nameRow()->errorText(), c.nameError);
        EXPECT_EQ(dialog->seatsRow()->errorText(), c.seatsError);
        EXPECT_FALSE(dialog->isSaving());
    }
    EXPECT_EQ(backend.count(kUpdate), 0);
}

TEST_F(EditRoomDialogTest, ASaveSendsTrimmedValuesAndABlankPasswordAsNull) {
    struct Case {
        QString name;
        QString password;
        QString seats;
        Json expected;
    };
    const Case cases[] = {
        {"  新名字 ", "   ", "2",
         Json{{"gameRoomId", "1001"}, {"title", "新名字"}, {"password", nullptr}, {"maxHeadcount", 2}}},
        {"房", " pw ", " 100 ",
         Json{{"gameRoomId", "1001"}, {"title", "房"}, {"password", "pw"}, {"maxHeadcount", 100}}},
    };
    backend.setAnswer(kUpdate, FakeAnswer::okWithoutBody());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats.toStdString());
        EditRoomDialog* dialog = open();
        QCoro::Task<QVariant> closed = dialog->layer()->result();
        dialog->nameRow()->field()->setText(c.name);
        dialog->passwordRow()->field()->setText(c.password);
        dialog->seatsRow()->field()->setText(c.seats);
        dialog->save();
        EXPECT_EQ(runTask(std::move(closed)), QVariant(true));
        EXPECT_EQ(backend.last().json().dump(), c.expected.dump());
    }
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), (QStringList{t::kEditSaved, t::kEditSaved}));
}

TEST_F(EditRoomDialogTest, WhileSavingNothingCanBePressedAndAFailureKeepsTheInput) {
    backend.setAnswer(kUpdate,
                      FakeAnswer::envelope(500, QStringLiteral("房间人数不能少于当前成员数")).heldBack());
    EditRoomDialog* dialog = open();
    dialog->seatsRow()->field()->setText(QStringLiteral("3"));
    dialog->save();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(dialog->isSaving());
    EXPECT_TRUE(dialog->saveButton()->isLoading());
    EXPECT_FALSE(dialog->saveButton()->isActive());
    EXPECT_FALSE(dialog->cancelButton()->isActive());
    dialog->save();
    dialog->cancelButton()->click();
    EXPECT_TRUE(dialog->isOpen());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isSaving(); }));
    EXPECT_EQ(backend.count(kUpdate), 1);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->seatsRow()->text(), "3");
    auto* notice = qobject_cast<ConfirmDialog*>(host->topModal()->card());
    ASSERT_TRUE(notice);
    QStringList texts;
    for (QLabel* label : notice->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(t::kNotice));
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("房间人数不能少于当前成员数")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(notice->cancelButton());
}

} // namespace

namespace {

class RoomToolDialogsLookTest : public InviteFriendDialogTest {};

// The dialogs' sizes; with ORVO_SHOT_DIR set (and a real display) each is also written there as
// a picture, in the light theme with ORVO_SHOT_THEME=light.
TEST_F(RoomToolDialogsLookTest, EachDialogHasItsWidth) {
    if (qEnvironmentVariable("ORVO_SHOT_THEME") == u"light")
        ctx->provide<ThemeProvider>(
               std::make_unique<ThemeProvider>(ctx.preferences(), nullptr, ThemeProviderOptions{false}))
            .setThemeType(ThemeType::Light);
    ctx->provide<GamePathService>(std::make_unique<GamePathService>(ctx.preferences()))
        .saveGamePathSettings("1", QStringLiteral("C:\\Games\\Minecraft\\launcher.exe"),
                              QStringLiteral("-w 1280"));
    window->resize(1280, 720);
    const QString shots = qEnvironmentVariable("ORVO_SHOT_DIR");
    const auto look = [&](DialogCard* dialog, int width, const char* name) {
        ASSERT_TRUE(dialog);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->width(), width) << name;
        if (!shots.isEmpty()) {
            waitUntil([] { return false; }, std::chrono::milliseconds(400));
            window->grab().save(QDir(shots).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
        }
        dialog->closeWith();
        QCoreApplication::processEvents();
    };
    look(EditRoomDialog::open(content, fullRoom()), 400, "edit-room");
    look(GamePathDialog::open(content, fullRoom()), 500, "game-path");
    auto* invite = InviteFriendDialog::open(content, fullRoom(), owner());
    ASSERT_TRUE(invite);
    ASSERT_TRUE(waitUntil([&] { return invite->friendList()->friends().size() == 2; }));
    EXPECT_EQ(invite->height(), InviteFriendDialog::kHeight);
    look(invite, InviteFriendDialog::kWidth, "invite-friends");
    look(GameInviteDialog::open(content, SharedRoomInfo::fromJson(Json{{"id", 1022},
                                                                       {"gameRoomName", "四季生存 第一百天"},
                                                                       {"maxHeadcount", 6},
                                                                       {"joinCount", 4},
                                                                       {"roomNo", "52154"},
                                                                       {"gameName", "饥荒联机版"},
                                                                       {"gameIcon", ""},
                                                                       {"nickname", "威尔逊"},
                                                                       {"nicknameCode", "2022"},
                                                                       {"headPortrait", ""},
                                                                       {"nwid", "n"},
                                                                       {"node", Json::object()}})),
         GameInviteDialog::kWidth, "game-invite");
}

} // namespace
