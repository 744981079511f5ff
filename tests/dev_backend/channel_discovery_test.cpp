// The recommended servers, the templates and creating a server, as the client's own API clients
// read them from the backend in this process.
#include "api/channel/channel_api.h"
#include "api/channel/channel_hot_api.h"
#include "api/channel/channel_template_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "foundation/delta/delta_document.h"
#include "support/run_task.h"
#include "utils/preset_color.h"

#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

class ChannelDiscoveryTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerChannelRoutes(b); }
};

TEST_F(ChannelDiscoveryTest, RecommendedServersReadAndFilterByKeyword) {
    ChannelHotApi hot(*api);
    const QList<ChannelHotChannel> all = test::runTask(hot.getHotChannels(std::nullopt));
    EXPECT_GE(all.size(), 10);
    bool withoutDefault = false, plainIntro = false, withoutColours = false;
    for (const ChannelHotChannel& s : all) {
        SCOPED_TRACE(s.name.toStdString());
        withoutDefault |= !s.defaultChannel;
        withoutColours |= !s.backgroundColor;
        plainIntro |= s.introduce && !s.introduce->startsWith(u'[');
        for (const QString& c : s.backgroundColor.value_or(QStringList()))
            EXPECT_TRUE(readPresetColor(c)) << c.toStdString();
    }
    EXPECT_TRUE(withoutDefault && plainIntro && withoutColours);
    const QList<ChannelHotChannel> found = test::runTask(hot.getHotChannels(QStringLiteral("C++ 服务器")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(test::runTask(hot.getHotChannels(QStringLiteral("没有这个"))).isEmpty());
}

TEST_F(ChannelDiscoveryTest, AServerIsCreatedFromATemplateAndOwnedByTheDemoUser) {
    ChannelTemplateApi templates(*api);
    const QList<ChannelTemplate> list = test::runTask(templates.getTemplateList());
    ASSERT_EQ(list.size(), 3);
    const ChannelTemplate& chosen = list[1];
    test::runTask(ChannelApi(*api).createChannel(chosen.id, QString(), QStringLiteral("新服务器")));
    const Json servers = test::runTask(api->get(QStringLiteral("/channel/getChannelList")));
    const Json* created = nullptr;
    for (const Json& s : servers)
        if (s["name"] == "新服务器")
            created = &s;
    ASSERT_TRUE(created);
    EXPECT_EQ((*created)["createUser"], DevBackend::demoUserId().toStdString());
    EXPECT_EQ((*created)["channelGroups"].size(), size_t(chosen.channelTemplateGroups.size()));
    EXPECT_THROW(test::runTask(ChannelApi(*api).createChannel("none", "", "x")), std::exception);
}

TEST_F(ChannelDiscoveryTest, TheOwnersCardFollowsTheGradientHeSavesAndEveryPresetReads) {
    ChannelApi channels(*api);
    const ChannelInfo info = test::runTask(channels.getChannelInfo(QStringLiteral("20001")));
    EXPECT_GE(info.colorPresets.size(), 15);
    for (const ColorPreset& preset : info.colorPresets)
        for (const QString& c : preset.color + QStringList{preset.fontColor})
            EXPECT_TRUE(readPresetColor(c)) << preset.id.toStdString() << " " << c.toStdString();
    EXPECT_TRUE(DeltaDocument::isDocument(info.introduce.value_or(QString())));

    const ColorPreset& chosen = info.colorPresets.last();
    test::runTask(channels.updateChannelInfo(info.background, chosen.id, QStringLiteral("20001"), info.icon,
                                             info.introduce, info.name));
    EXPECT_EQ(test::runTask(channels.getChannelInfo(QStringLiteral("20001"))).backgroundColor, chosen.color);
    const QList<ChannelHotChannel> hot = test::runTask(ChannelHotApi(*api).getHotChannels(info.name));
    ASSERT_EQ(hot.size(), 1);
    EXPECT_EQ(hot[0].backgroundColor, chosen.color);
}

} // namespace
} // namespace orvo::dev
