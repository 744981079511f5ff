#include "chat_fixtures.h"
#include "models/chat/chat_message.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(ChatMessageTest, CopyWithChangesOnlyTheGivenValuesAndSharesTheContents) {
    const ChatMessage source =
        test::chatMessage("1700000000000", "10001", test::at(2024, 3, 5, 14, 7), "在吗", /*loading=*/true)
            .copyWith({.errorMsg = QStringLiteral("旧的失败")});
    struct Case {
        const char* name;
        ChatMessage::Changes changes;
        QString content;
        QString errorMsg;
        bool loading;
    } cases[] = {
        {"only loading false", {.loading = false}, source.content(), source.errorMsg(), false},
        {"errorMsg without loading keeps loading",
         {.errorMsg = QStringLiteral("发送失败")},
         source.content(),
         QStringLiteral("发送失败"),
         true},
        {"content and loading",
         {.content = QStringLiteral("[]"), .loading = false},
         QStringLiteral("[]"),
         source.errorMsg(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChatMessage copy = source.copyWith(c.changes);
        EXPECT_EQ(copy.content(), c.content);
        EXPECT_EQ(copy.errorMsg(), c.errorMsg);
        EXPECT_EQ(copy.loading(), c.loading);
        EXPECT_TRUE(copy.messages().isSharedWith(source.messages()));
        EXPECT_EQ(copy.id(), source.id());
        EXPECT_EQ(copy.createTime(), source.createTime());
        EXPECT_EQ(copy.userId(), source.userId());
        EXPECT_EQ(copy.nickname(), source.nickname());
        EXPECT_EQ(copy.headPortrait(), source.headPortrait());
    }
}

TEST(ChatMessageTest, ToJsonWritesTheTwelveKeysInFieldOrderWithAnAbsentAvatarAsNull) {
    const ChatMessage base = test::chatMessage("m1", "10002", test::at(2024, 1, 15, 8, 30));
    const ChatMessage message(base.id(), base.senderId(), base.senderName(), std::nullopt, base.content(),
                              base.createTime(), base.type(), base.userId(), base.nickname(),
                              base.messages() +
                                  QList{ChatMessageContent{"poll", "{}", test::at(2024, 1, 15, 8, 31), true}},
                              false, QString());
    const Json j = message.toJson();

    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "senderId", "senderName", "headPortrait", "content",
                                              "createTime", "type", "userId", "nickname", "messages",
                                              "loading", "errorMsg"}));
    EXPECT_TRUE(j.contains("headPortrait"));
    EXPECT_TRUE(j["headPortrait"].is_null());
    EXPECT_EQ(j["createTime"], "2024-01-15T08:30:00.000+08:00");
    ASSERT_EQ(j["messages"].size(), 2u);
    EXPECT_EQ(j["messages"][0].dump(), Json({{"type", "text"},
                                             {"content", message.content()},
                                             {"createTime", "2024-01-15T08:30:00.000+08:00"},
                                             {"showTime", true}})
                                           .dump());
    // A kind the view does not draw stays in the record.
    EXPECT_EQ(j["messages"][1]["type"], "poll");
    EXPECT_EQ(j["loading"], false);
    EXPECT_EQ(j["errorMsg"], "");
}

} // namespace
} // namespace orvo
