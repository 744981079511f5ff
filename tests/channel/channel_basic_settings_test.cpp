#include "channel_page_fixture.h"
#include "support/run_task.h"
#include "widgets/channel/channel_basic_settings_page.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/channel/group_basic_settings_page.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/save_bar.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::channel_settings_texts;

namespace {

Json assistance(const char* name, Json description) {
    return {{"id", "s1"},     {"channelId", "c1"}, {"groupId", "g1"},           {"name", name},
            {"type", "text"}, {"maxNum", 0},       {"description", description}};
}

} // namespace

TEST_F(ChannelUiTest, SubChannelBasicsLoadSaveTrimmedAndKeepWhatWasTyped) {
    backend.setAnswer("/channelSon/getSonAssistance/s1", FakeAnswer::ok(assistance("大厅", nullptr)));
    ChannelBasicSettingsPage page("旧名", "s1");
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading() && settled(); }));
    EXPECT_EQ(page.nameField()->text(), "大厅");
    EXPECT_EQ(page.descriptionField()->text(), "");
    EXPECT_FALSE(page.hasChanges());

    backend.setAnswer("/channelSon/saveSonAssistance", FakeAnswer::okWithoutBody());
    const struct {
        QString name, description;
        Json sent;
    } cases[] = {
        {" 新大厅 ", "   ", {{"channelSonId", "s1"}, {"name", "新大厅"}, {"description", nullptr}}},
        {"", " 说明 ", {{"channelSonId", "s1"}, {"name", ""}, {"description", "说明"}}},
    };
    for (const auto& c : cases) {
        typeInto(page.nameField(), c.name);
        typeInto(page.descriptionField(), c.description);
        EXPECT_TRUE(page.hasChanges());
        const int before = backend.count("/channelSon/saveSonAssistance");
        page.save();
        ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && settled(); }));
        ASSERT_EQ(backend.count("/channelSon/saveSonAssistance"), before + 1);
        EXPECT_EQ(backend.requestsTo("/channelSon/saveSonAssistance").back().json(), c.sent);
        EXPECT_EQ(page.descriptionField()->text(), c.description); // the field keeps what was typed
        EXPECT_FALSE(page.hasChanges());
        EXPECT_FALSE(page.saveBar()->hasChanges());
    }
    // The saved texts are the new baseline: "重置" brings them back.
    typeInto(page.nameField(), "别的");
    page.reset();
    EXPECT_EQ(page.nameField()->text(), "");
    EXPECT_EQ(page.descriptionField()->text(), " 说明 ");

    backend.setAnswer("/channelSon/saveSonAssistance", FakeAnswer::envelope(500, "名称重复"));
    typeInto(page.nameField(), "重复");
    page.save();
    ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && settled(); }));
    EXPECT_EQ(ctx.toasts().errors().last(), t::kSaveFailedPrefix + "名称重复");
    EXPECT_TRUE(page.hasChanges());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), (QStringList{t::kSaved, t::kSaved}));
}

TEST_F(ChannelUiTest, SubChannelBasicsWithoutAnIdOrAfterAFailedLoadKeepTheCallersName) {
    backend.setAnswer("/channelSon/getSonAssistance/s1", FakeAnswer::envelope(500, "无权限"));
    ChannelBasicSettingsPage failed("大厅", "s1");
    ASSERT_TRUE(waitUntil([&] { return !failed.isLoading() && settled(); }));
    EXPECT_EQ(failed.nameField()->text(), "大厅");
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"无权限"});

    ChannelBasicSettingsPage empty("大厅", "");
    typeInto(empty.nameField(), "改名");
    empty.save();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count("/channelSon/getSonAssistance/"), 0);
    EXPECT_EQ(backend.count("/channelSon/saveSonAssistance"), 0);
}

TEST_F(ChannelUiTest, GroupBasicsRefuseABlankNameAndResetToTheSavedOne) {
    backend.setAnswer("/channelSonGroup/saveGroupAssistance", FakeAnswer::okWithoutBody());
    GroupBasicSettingsPage page("g1", "闲聊");
    typeInto(page.nameField(), "   ");
    page.save();
    EXPECT_EQ(ctx.toasts().errors(), QStringList{t::kGroupNameEmpty});
    EXPECT_EQ(backend.count("/channelSonGroup/saveGroupAssistance"), 0);

    typeInto(page.nameField(), " 聊天 ");
    page.save();
    ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && settled(); }));
    EXPECT_EQ(backend.requestsTo("/channelSonGroup/saveGroupAssistance").back().json(),
              (Json{{"channelSonGroupId", "g1"}, {"name", "聊天"}}));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kGroupSaved});
    typeInto(page.nameField(), " 聊天");
    EXPECT_TRUE(page.hasChanges());
    typeInto(page.nameField(), " 聊天 ");
    EXPECT_FALSE(page.hasChanges());
    typeInto(page.nameField(), "又改");
    page.reset();
    EXPECT_EQ(page.nameField()->text(), " 聊天 ");

    backend.setAnswer("/channelSonGroup/saveGroupAssistance", FakeAnswer::envelope(500, "分组不存在"));
    typeInto(page.nameField(), "再改");
    page.save();
    ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && settled(); }));
    EXPECT_EQ(ctx.toasts().errors().last(), t::kGroupSaveFailedPrefix + "分组不存在");
    EXPECT_TRUE(page.hasChanges());
}
