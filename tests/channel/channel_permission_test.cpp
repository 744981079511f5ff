#include "models/channel/channel_permission.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

ChannelPermission read(const char* json) {
    return ChannelPermission::fromJson(parseJson(QByteArray(json)));
}

} // namespace

TEST(ChannelPermission, OnlyTruthValuesGrantAndEachLevelCountsAlone) {
    struct Case {
        const char* json;
        QStringList keys;
        std::optional<QString> son;
        bool granted;
    } cases[] = {
        {R"({"channelPowers":{"edit_channel":true}})", {"edit_channel"}, std::nullopt, true},
        {R"({"channelPowers":{"edit_channel":1}})", {"edit_channel"}, std::nullopt, false},
        {R"({"channelPowers":{"edit_channel":"true"}})", {"edit_channel"}, std::nullopt, false},
        {R"({"channelPowers":{"edit_channel":false,"edit_role":true}})",
         {"edit_channel", "edit_role"},
         std::nullopt,
         true},
        {R"({"channelPowers":{"edit_channel":true}})", {}, std::nullopt, false},
        // A sub-channel grant never counts for the server, nor a server grant for a sub-channel.
        {R"({"channelSonPowers":{"s1":{"create_invite":true}}})", {"create_invite"}, std::nullopt, false},
        {R"({"channelSonPowers":{"s1":{"create_invite":true}}})", {"create_invite"}, "s1", true},
        {R"({"channelPowers":{"create_invite":true}})", {"create_invite"}, "s2", false},
        {R"({"channelSonPowers":{"s1":{}}})", {"add_message"}, "s1", false},
        {R"({"channelSonPowers":{"s1":{"add_message":null}}})", {"add_message"}, "s1", false},
        {R"({"channelPowers":["edit_channel"]})", {"edit_channel"}, std::nullopt, false},
        {R"([1,2])", {"edit_channel"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read(c.json).hasAnyPower(c.keys, c.son), c.granted);
    }
}

TEST(ChannelPermission, KeepsEmptySubChannelEntriesAndSkipsOtherShapes) {
    const ChannelPermission p = read(
        R"({"channelSonPowers":{"s1":{"add_message":null},"s2":"yes","s3":{"x":true,"y":0}},"extra":1})");
    EXPECT_TRUE(p.channelSonPowers.contains("s1"));
    EXPECT_TRUE(p.channelSonPowers.value("s1").isEmpty());
    EXPECT_FALSE(p.channelSonPowers.contains("s2"));
    EXPECT_EQ(p.channelSonPowers.value("s3"), (QHash<QString, bool>{{"x", true}}));
    // Written back as held, and read again the same.
    const Json written = p.toJson();
    EXPECT_EQ(written["channelSonPowers"]["s1"], Json::object());
    EXPECT_EQ(ChannelPermission::fromJson(written).channelSonPowers, p.channelSonPowers);
    EXPECT_TRUE(written["channelPowers"].is_object());
}
