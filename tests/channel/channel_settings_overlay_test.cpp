#include "channel_page_fixture.h"
#include "support/run_task.h"
#include "widgets/channel/channel_settings_overlay.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/channel/group_channel_settings_dialog.h"
#include "widgets/channel/group_settings_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/settings/settings_menu.h"
#include "widgets/settings/settings_shell.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::channel_settings_texts;

namespace {

// The menu as shown: each group's title (or "-" when not drawn) followed by its entries.
QStringList shownTexts(const SettingsMenu& menu) {
    QStringList out;
    for (const SettingsMenuGroup& group : menu) {
        out << (group.titleShown ? group.title : QStringLiteral("-"));
        for (const SettingsMenuEntry& entry : group.entries)
            out << entry.title;
    }
    return out;
}

ChannelPermission permissionOf(QStringList channel, QHash<QString, QStringList> sons = {}) {
    return ChannelPermission::fromJson(powers(std::move(channel), std::move(sons)));
}

} // namespace

TEST(SettingsMenuGating, ServerMenuFollowsPowersCreatorAndSession) {
    const SettingsMenu full = ChannelSettingsOverlay::fullMenu("c1", [] {});
    const QString creator = "10001";
    const struct {
        std::optional<ChannelPermission> permission;
        std::optional<QString> userId;
        QStringList shown;
    } cases[] = {
        {std::nullopt, std::nullopt, {t::kMemberManagement, t::kMembers, t::kInviteLinks}},
        {std::nullopt, creator, {t::kMemberManagement, t::kMembers, t::kInviteLinks, t::kDeleteServer}},
        {permissionOf({ChannelPermission::kRepealInvite}),
         QString("10002"),
         {t::kMemberManagement, t::kMembers, t::kInviteLinks}},
        {permissionOf(kAllPowers),
         std::nullopt,
         {t::kBasics, t::kServerBasics, t::kRoles, t::kMemberManagement, t::kMembers, t::kInviteLinks}},
        {permissionOf({ChannelPermission::kEditRole}),
         creator,
         {t::kBasics, t::kRoles, t::kMemberManagement, t::kMembers, t::kInviteLinks, t::kDeleteServer}},
        // a power held only in one sub-channel grants nothing at server level
        {permissionOf({}, {{"s1", {ChannelPermission::kEditChannel}}}),
         QString("10002"),
         {t::kMemberManagement, t::kMembers, t::kInviteLinks}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownTexts(gateSettingsMenu(full, c.permission, c.userId, creator)), c.shown);
    // An empty creator id never matches an empty session id.
    EXPECT_FALSE(
        shownTexts(gateSettingsMenu(full, std::nullopt, QString(), QString())).contains(t::kDeleteServer));
}

TEST_F(ChannelUiTest, SubChannelAndGroupMenusShowOnlyWhatServerLevelPowersGrant) {
    const struct {
        std::optional<Json> permission;
        QStringList son;
        QStringList group;
    } cases[] = {
        {std::nullopt, {}, {}},
        {powers({ChannelPermission::kDeleteChannel}), {"-", t::kDeleteChannel}, {"-", t::kDeleteGroup}},
        {powers(kAllPowers),
         {t::kBasics, t::kChannelBasics, t::kChannelPermissions, "-", t::kDeleteChannel},
         {t::kBasics, t::kGroupBasics, t::kGroupPermissions, "-", t::kDeleteGroup}},
        {powers({ChannelPermission::kEditChannel}, {{"s1", {ChannelPermission::kEditRole}}}),
         {t::kBasics, t::kChannelBasics},
         {t::kBasics, t::kGroupBasics}},
    };
    backend.setAnswer("/channelSon/getSonAssistance/s1", FakeAnswer::ok({{"id", "s1"},
                                                                         {"channelId", "c1"},
                                                                         {"groupId", "g1"},
                                                                         {"name", "大厅"},
                                                                         {"type", "text"},
                                                                         {"maxNum", 0},
                                                                         {"description", nullptr}}));
    for (const auto& c : cases) {
        channels->reset();
        if (c.permission) {
            backend.setAnswer("/channel/getChannelPermissions/c1", FakeAnswer::ok(*c.permission));
            runTask(channels->loadChannelPermission("c1"));
        }
        GroupChannelSettingsDialog son("c1", "大厅", "s1", {});
        GroupSettingsDialog group("g1", "闲聊", "c1", {});
        EXPECT_EQ(shownTexts(son.menu()), c.son);
        EXPECT_EQ(shownTexts(group.menu()), c.group);
        // the page area holds a page only while the basics entry is offered
        EXPECT_EQ(son.page() != nullptr, c.son.contains(t::kChannelBasics));
        EXPECT_EQ(group.page() != nullptr, c.group.contains(t::kGroupBasics));
    }
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
}

namespace {

// A shell whose two pages count how often they were built.
class CountingShell : public SettingsShell {
public:
    CountingShell() : SettingsShell(QStringLiteral("设置"), [] {}) {
        SettingsMenuEntry first{QStringLiteral("一"), ChannelPermission::kEditChannel};
        first.createPage = [this]() -> QWidget* {
            ++builds[0];
            return new QWidget;
        };
        SettingsMenuEntry second{QStringLiteral("二")};
        second.createPage = [this]() -> QWidget* {
            ++builds[1];
            return new QWidget;
        };
        setInitialSelection(QStringLiteral("一"));
        followChannelPowers({SettingsMenuGroup{QStringLiteral("组"), true, {first, second}}});
    }
    int builds[2] = {0, 0};
};

} // namespace

TEST_F(ChannelUiTest, PagesAreBuiltAnewOnReturnAndOnlyWhileTheirEntryIsOffered) {
    CountingShell shell;
    EXPECT_EQ(shell.page(), nullptr); // permissions not loaded: the selected entry is hidden
    EXPECT_EQ(shell.entryButton(QStringLiteral("一")), nullptr);

    backend.setAnswer("/channel/getChannelPermissions/c1",
                      FakeAnswer::ok(powers({ChannelPermission::kEditChannel})));
    runTask(channels->loadChannelPermission("c1")); // arrives while open
    ASSERT_NE(shell.entryButton(QStringLiteral("一")), nullptr);
    ASSERT_NE(shell.page(), nullptr);
    EXPECT_EQ(shell.builds[0], 1);

    QPointer<QWidget> first = shell.page();
    shell.select(QStringLiteral("一")); // the selected entry again: nothing changes
    EXPECT_EQ(shell.page(), first);
    shell.select(QStringLiteral("二"));
    shell.select(QStringLiteral("一"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()); // discarded with whatever it held
    EXPECT_EQ(shell.builds[0], 2);
    EXPECT_EQ(shell.builds[1], 1);

    emit channels->changed(); // a change that keeps the entry: the page stays
    EXPECT_EQ(shell.builds[0], 2);
    channels->reset(); // the entry goes: so does its page, until it is offered and picked again
    EXPECT_EQ(shell.page(), nullptr);
    EXPECT_EQ(shell.selectedItem(), QStringLiteral("一"));
}

namespace {

DeleteChannelDialog* openDeleteDialog(OverlayHost* host) {
    ModalLayer* top = host->topModal();
    return top ? qobject_cast<DeleteChannelDialog*>(top->card()) : nullptr;
}

} // namespace

TEST_F(ChannelUiTest, DeleteButtonNeedsTheExactName) {
    DeleteChannelDialog dialog("周末 小队", []() -> QCoro::Task<> { co_return; });
    const struct {
        QString typed;
        bool enabled;
    } cases[] = {
        {"", false}, {"周末 小队 ", false}, {"周末小队", false}, {"周末 小队", true}, {"周末 小队x", false}};
    for (const auto& c : cases) {
        typeInto(dialog.nameField(), c.typed);
        EXPECT_EQ(dialog.deleteButton()->isEnabled(), c.enabled) << c.typed.toStdString();
    }
}

TEST_F(ChannelUiTest, ServerDeletionClosesEverythingThenToastsReloadsAndNavigates) {
    signInAs("10001");
    // The basics page the overlay opens on.
    backend.setAnswer(
        "/channel/getChannelInfo/c1",
        FakeAnswer::ok(Json{{"name", "周末小队"}, {"isPublic", false}, {"colorPresets", Json::array()}}));
    backend.setAnswer("/channelSon/getChannelSonList/c1/text", FakeAnswer::ok(Json::array()));
    backend.setAnswer("/channel/getChannelPermissions/c1", FakeAnswer::ok(powers(kAllPowers)));
    runTask(channels->loadChannelPermission("c1"));
    ChannelSettingsOverlay* overlay = showChannelSettingsOverlay(root.get(), "c1", "周末小队", "10001");
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->entryButton(t::kDeleteServer));

    // A refused delete: the dialog stays with the typed name, ready again.
    backend.enqueue("/channel/deleteChannel/c1", FakeAnswer::envelope(500, "不能删除"));
    overlay->select(t::kDeleteServer);
    EXPECT_EQ(overlay->selectedItem(), t::kServerBasics);
    DeleteChannelDialog* dialog = openDeleteDialog(host);
    ASSERT_TRUE(dialog);
    typeInto(dialog->nameField(), "周末小队");
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isDeleting() && settled(); }));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->nameField()->text(), "周末小队");
    EXPECT_TRUE(dialog->deleteButton()->isEnabled());
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"不能删除"}); // the API client's only

    backend.setAnswer("/channel/deleteChannel/c1", FakeAnswer::okWithoutBody());
    backend.setAnswer("/channel/getChannelList", FakeAnswer::ok(Json::array()).heldBack());
    QPointer<ChannelSettingsOverlay> watch(overlay);
    QPointer<DeleteChannelDialog> watchDialog(dialog);
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    // Dialog and overlay closed and the toast shown before the reload completes; no navigation yet.
    EXPECT_TRUE(!watchDialog || !watchDialog->isOpen());
    EXPECT_TRUE(!watch || watch->isClosed());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kServerDeleted});
    EXPECT_TRUE(navigator->visits.isEmpty());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.isEmpty() && settled(); }));
    EXPECT_EQ(navigator->visits, QStringList{"/friend/friend-info/online"});
}

TEST_F(ChannelUiTest, ServerDeletionAnsweredAfterTheOverlayClosedDoesNothingFurther) {
    signInAs("10001");
    ChannelSettingsOverlay* overlay = showChannelSettingsOverlay(root.get(), "c1", "周末小队", "10001");
    ASSERT_TRUE(overlay);
    backend.setAnswer("/channel/deleteChannel/c1", FakeAnswer::okWithoutBody().heldBack());
    overlay->select(t::kDeleteServer);
    DeleteChannelDialog* dialog = openDeleteDialog(host);
    ASSERT_TRUE(dialog);
    typeInto(dialog->nameField(), "周末小队");
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    overlay->close();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    QApplication::processEvents();
    EXPECT_TRUE(ctx.toasts().all().empty());
    EXPECT_EQ(backend.count("/channel/getChannelList"), 0);
    EXPECT_TRUE(navigator->visits.isEmpty());
}

TEST_F(ChannelUiTest, SubChannelAndGroupDeletionHandTheNextSubChannelOrKeepTheirDialogs) {
    backend.setAnswer("/channel/getChannelPermissions/c1",
                      FakeAnswer::ok(powers({ChannelPermission::kDeleteChannel})));
    runTask(channels->loadChannelPermission("c1"));
    std::vector<std::optional<QString>> deleted;
    auto record = [&](std::optional<QString> next) { deleted.push_back(next); };

    // Sub-channel: a refusal is said with the prefix, the confirmation closes, the overlay stays.
    QPointer<GroupChannelSettingsDialog> son =
        GroupChannelSettingsDialog::open(root.get(), "c1", "大厅", "s1", record);
    ASSERT_TRUE(son);
    backend.enqueue("/channelSon/deleteChannelSon", FakeAnswer::envelope(500, "频道不存在"));
    son->select(t::kDeleteChannel);
    ASSERT_TRUE(confirmDialog());
    confirmDialog()->confirm();
    ASSERT_TRUE(waitUntil([&] { return !confirmDialog() && settled(); }));
    EXPECT_EQ(ctx.toasts().errors(), (QStringList{"频道不存在", t::kDeleteFailedPrefix + "频道不存在"}));
    EXPECT_FALSE(son->isClosed());
    EXPECT_TRUE(deleted.empty());
    // A null answer: the action gets none, then the toast, then the overlay closes.
    backend.setAnswer("/channelSon/deleteChannelSon", FakeAnswer::okWithoutBody());
    son->select(t::kDeleteChannel);
    ASSERT_TRUE(confirmDialog());
    confirmDialog()->confirm();
    ASSERT_TRUE(waitUntil([&] { return !deleted.empty() && settled(); }));
    EXPECT_EQ(deleted, std::vector<std::optional<QString>>{std::nullopt});
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kChannelDeleted});
    EXPECT_TRUE(!son || son->isClosed());
    EXPECT_EQ(backend.requestsTo("/channelSon/deleteChannelSon").back().json(),
              (Json{{"channelId", "c1"}, {"channelSonId", "s1"}}));
    ctx.toasts().clear();
    deleted.clear();

    // Group: a refusal keeps the confirmation open and idle, with only the API client's message.
    QPointer<GroupSettingsDialog> group =
        GroupSettingsDialog::open(root.get(), "g1", "闲聊", "c1", record, QString("s1"));
    ASSERT_TRUE(group);
    backend.enqueue("/channelSonGroup/deleteGroup", FakeAnswer::envelope(500, "分组不存在"));
    group->select(t::kDeleteGroup);
    ConfirmDialog* confirm = confirmDialog();
    ASSERT_TRUE(confirm);
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return !confirm->isProcessing() && settled(); }));
    EXPECT_EQ(confirmDialog(), confirm);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"分组不存在"});
    backend.setAnswer("/channelSonGroup/deleteGroup", FakeAnswer::ok("s3"));
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return !deleted.empty() && settled(); }));
    EXPECT_EQ(deleted, std::vector<std::optional<QString>>{QString("s3")});
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kGroupDeleted});
    EXPECT_TRUE(!group || group->isClosed());
}
