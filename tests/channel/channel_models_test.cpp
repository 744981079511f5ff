#include "foundation/iso_time.h"
#include "models/channel/channel.h"
#include "models/channel/channel_info.h"
#include "models/channel/channel_son.h"
#include "models/channel/channel_son_assistance.h"
#include "models/channel/channel_son_list_item.h"
#include "models/channel/color_preset.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

Json parse(const char* text) {
    return parseJson(QByteArray(text));
}

// Runs `read` and answers the key its JsonError names ("" when it did not fail).
template <class Read> std::string failingKey(Read&& read) {
    try {
        read();
    } catch (const JsonError& e) {
        return e.key();
    }
    return {};
}

} // namespace

TEST(ChannelTree, ReadsIdsCountsAndUsersLeniently) {
    const ChannelSon son = ChannelSon::fromJson(parse(
        R"({"id":123,"groupId":null,"name":"大厅","type":"text","rtcUsers":[1,null,"u2",12.0],"unreadCount":3.9})"));
    EXPECT_EQ(son.id, "123");
    EXPECT_EQ(son.groupId, "");
    EXPECT_EQ(son.rtcUsers, (QStringList{"1", "", "u2", "12"}));
    EXPECT_EQ(son.unreadCount, 3);
    EXPECT_FALSE(son.isMuted.has_value());
    EXPECT_FALSE(ChannelSon::fromJson(parse(R"({"name":"a","type":"voice","rtcUsers":"u1"})")).rtcUsers);

    const Channel c = Channel::fromJson(parse(R"({"id":7,"level":3.9,"helpNum":-2.5,"isShowLevel":true,
        "defaultWelcomeChannel":"s9","isExist":false,"unreadCount":0})"));
    EXPECT_EQ(c.id, "7");
    EXPECT_EQ(c.level, 3);
    EXPECT_EQ(c.helpNum, -2);
    EXPECT_EQ(c.isShowLevel, true);
    EXPECT_EQ(c.defaultWelcomeChannel, "s9");
    EXPECT_EQ(c.isExist, false);
    // No group list is not an empty one: the cache keeps a stored tree for the first only.
    EXPECT_FALSE(c.channelGroups.has_value());
    const Channel empty = Channel::fromJson(parse(R"({"channelGroups":[]})"));
    ASSERT_TRUE(empty.channelGroups.has_value());
    EXPECT_TRUE(empty.channelGroups->isEmpty());
    EXPECT_EQ(empty.id, "");
}

TEST(ChannelTree, StrictFieldsFailTheWholeReadNamingTheKey) {
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"channelGroups":[{"id":"g","name":"文字"}]})", "channelSons"},
        {R"({"channelGroups":[{"id":"g","channelSons":[]}]})", "name"},
        {R"({"channelGroups":[{"name":"g","channelSons":[{"name":"s"}]}]})", "type"},
        {R"({"channelGroups":{"id":"g"}})", "channelGroups"},
        {R"({"name":5})", "name"},
        {R"({"level":"3"})", "level"},
        {R"({"isExist":1})", "isExist"},
        {R"({"unreadCount":true})", "unreadCount"},
        {R"([1])", "channel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(failingKey([&] { Channel::fromJson(parse(c.json)); }), c.key);
    }
}

TEST(ChannelTree, WritersKeepEveryKeyInOrderNullsIncluded) {
    const char* tree =
        R"({"id":"c1","createUser":null,"name":"甲","icon":null,"background":null,"level":3,)"
        R"("helpNum":null,"isShowLevel":null,"defaultChannel":"s1","defaultWelcomeChannel":null,)"
        R"("channelGroups":[{"id":"g1","channelId":"c1","name":"文字","channelSons":[)"
        R"({"id":"s1","groupId":"g1","name":"大厅","type":"text","rtcUsers":null,)"
        R"("lastMessage":null,"unreadCount":null,"isMuted":null},)"
        R"({"id":"s2","groupId":"g1","name":"语音","type":"voice","rtcUsers":["u1",""],)"
        R"("lastMessage":"hi","unreadCount":2,"isMuted":true}]}],)"
        R"("isExist":true,"unreadCount":2,"isMuted":false})";
    EXPECT_EQ(dumpJsonText(Channel::fromJson(parse(tree)).toJson()), QString::fromUtf8(tree));
    const QString bare = dumpJsonText(Channel::fromJson(parse(R"({"id":"c2"})")).toJson());
    EXPECT_TRUE(bare.contains(R"("channelGroups":null)")) << bare.toStdString();
}

TEST(ChannelInfoRecord, ReadsDefaultsAsTextKeepsBadgesRawAndFillsTheTime) {
    const QDateTime now(QDate(2026, 1, 15), QTime(12, 0));
    const Json answer = parse(R"({"name":"周末开黑","isPublic":true,"defaultChannel":42,
        "channelBadges":[{"title":"活跃社区","createTime":"2025-06-01T10:00:00","link":"/b.png"},{"odd":1}],
        "colorPresets":[{"id":"cp-1","color":" #3D7BFFFF , #8A3DFFFF","fontColor":"#FFFFFFFF"},
                        {"id":"cp-2","fontColor":"#000000FF"},
                        {"id":"cp-3","color":["#23262EFF",7],"fontColor":"#FFFFFFFF"}],
        "level":2.7,"backgroundColor":["#FF0000FF"]})");
    const ChannelInfo info = ChannelInfo::fromJson(answer, now);
    EXPECT_EQ(info.defaultChannel, "42");
    EXPECT_EQ(info.defaultWelcomeChannel, "");
    EXPECT_EQ(info.createTime, now);
    EXPECT_EQ(info.level, 2);
    ASSERT_TRUE(info.channelBadges.has_value());
    EXPECT_EQ(info.channelBadges->at(1), parse(R"({"odd":1})")); // held as it came
    ASSERT_EQ(info.colorPresets.size(), 3);
    EXPECT_EQ(info.colorPresets[0].color, (QStringList{"#3D7BFFFF", "#8A3DFFFF"}));
    EXPECT_TRUE(info.colorPresets[1].color.isEmpty());
    EXPECT_EQ(info.colorPresets[2].color, (QStringList{"#23262EFF", "7"}));
    // Converting the badges meets the one that is not a badge.
    EXPECT_EQ(failingKey([&] { info.badges(); }), "createTime");

    const Json written = info.toJson();
    QStringList keys;
    for (auto it = written.begin(); it != written.end(); ++it)
        keys << QString::fromStdString(it.key());
    EXPECT_EQ(keys, (QStringList{"name", "icon", "inviteId", "iconPreview", "background", "backgroundPreview",
                                 "introduce", "backgroundColorId", "backgroundColor", "backgroundFontColor",
                                 "isPublic", "defaultChannel", "defaultWelcomeChannel", "defaultNotice",
                                 "channelBadges", "level", "colorPresets", "createTime"}));
    EXPECT_EQ(written["channelBadges"], answer["channelBadges"]);
    EXPECT_EQ(parseIsoDateTime(toQString(written["createTime"])), now);

    Json dated = answer;
    dated["createTime"] = "2025-03-05T14:07:09";
    dated["channelBadges"] = Json::array({dated["channelBadges"][0]});
    const ChannelInfo withTime = ChannelInfo::fromJson(dated, now);
    EXPECT_EQ(withTime.createTime, QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));
    ASSERT_EQ(withTime.badges().size(), 1);
    EXPECT_EQ(withTime.badges()[0].title, "活跃社区");
}

TEST(ChannelInfoRecord, RequiredKeysAndKindsFailNamingTheKey) {
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"isPublic":true,"colorPresets":[]})", "name"},
        {R"({"name":"a","colorPresets":[]})", "isPublic"},
        {R"({"name":"a","isPublic":true})", "colorPresets"},
        {R"({"name":"a","isPublic":true,"colorPresets":[{"id":"p"}]})", "fontColor"},
        {R"({"name":"a","isPublic":true,"colorPresets":[],"backgroundColor":["#FFFFFFFF",1]})",
         "backgroundColor"},
        {R"({"name":"a","isPublic":true,"colorPresets":[],"channelBadges":{}})", "channelBadges"},
        {R"({"name":"a","isPublic":true,"colorPresets":[],"createTime":"yesterday"})", "createTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(failingKey([&] { ChannelInfo::fromJson(parse(c.json), QDateTime::currentDateTime()); }),
                  c.key);
    }
}

TEST(ChannelSonRecords, TheDetailAndTheBasicsRequireWhatTheyDoNotKeep) {
    const char* full = R"({"id":"s1","channelId":"c1","groupId":"g1","name":"大厅","type":"text","maxNum":0,
        "channelName":"周末","defaultWelcomeChannel":"s1","isExist":false,"inviteId":"OVDEMO"})";
    const channel::ChannelSon detail = channel::ChannelSon::fromJson(parse(full));
    EXPECT_FALSE(detail.isExist);
    EXPECT_EQ(detail.inviteId, "OVDEMO");
    EXPECT_FALSE(detail.description.has_value());
    for (const char* key : {"inviteId", "maxNum", "channelId", "isExist"}) {
        SCOPED_TRACE(key);
        Json missing = parse(full);
        missing.erase(key);
        EXPECT_EQ(failingKey([&] { channel::ChannelSon::fromJson(missing); }), key);
    }

    const ChannelSonAssistance basics = ChannelSonAssistance::fromJson(parse(
        R"({"id":"s1","channelId":"c1","groupId":"g1","name":"大厅","type":"text","maxNum":20,"description":"聊天"})"));
    EXPECT_EQ(basics.description, "聊天");
    EXPECT_EQ(failingKey([] {
                  ChannelSonAssistance::fromJson(parse(R"({"id":"s1","channelId":"c1","groupId":"g1",
        "name":"a","type":"text"})"));
              }),
              "maxNum");

    const ChannelSonListItem item =
        ChannelSonListItem::fromJson(parse(R"({"id":"s1","name":"大厅","type":"text"})"));
    EXPECT_EQ(dumpJsonText(item.toJson()), R"({"id":"s1","name":"大厅","type":"text"})");
    EXPECT_EQ(failingKey([] { ChannelSonListItem::fromJson(parse(R"({"id":1,"name":"a","type":"text"})")); }),
              "id");
}
