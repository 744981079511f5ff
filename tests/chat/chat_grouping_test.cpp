#include "chat_fixtures.h"
#include "models/chat/chat_message_group.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

struct Sent {
    const char* user;
    QDateTime time;
};

// One group as "user@dateKey:ids".
QStringList describe(const QList<ChatMessageGroup>& groups) {
    QStringList out;
    for (const ChatMessageGroup& g : groups) {
        QStringList ids;
        for (const ChatMessage& m : g.messages)
            ids << m.id();
        out << QStringLiteral("%1@%2:%3").arg(g.userId, g.dateKey, ids.join(u','));
    }
    return out;
}

TEST(ChatGroupingTest, GroupsBySenderWithinEachDateKey) {
    const QDateTime day = test::at(2024, 3, 5, 12, 0);
    struct Case {
        const char* name;
        std::vector<Sent> sent; // oldest first; ids are 1, 2, …
        QStringList groups;
    } cases[] = {
        {"two users writing alternately: one group per message",
         {{"a", day}, {"b", day.addSecs(60)}, {"a", day.addSecs(120)}, {"b", day.addSecs(180)}},
         {"a@2024-03-05:1", "b@2024-03-05:2", "a@2024-03-05:3", "b@2024-03-05:4"}},
        {"one user on and on",
         {{"a", day}, {"a", day.addSecs(60)}, {"a", day.addSecs(120)}},
         {"a@2024-03-05:1,2,3"}},
        {"one user across midnight: a new date starts a new group",
         {{"a", test::at(2024, 3, 5, 23, 58)},
          {"a", test::at(2024, 3, 5, 23, 59)},
          {"a", test::at(2024, 3, 6, 0, 1)}},
         {"a@2024-03-05:1,2", "a@2024-03-06:3"}},
        {"a date seen again later joins its earlier groups",
         {{"a", test::at(2024, 3, 5, 9, 0)},
          {"b", test::at(2024, 3, 6, 9, 0)},
          {"a", test::at(2024, 3, 5, 10, 0)},
          {"a", test::at(2024, 3, 5, 10, 1)}},
         {"a@2024-03-05:1", "a@2024-03-05:3,4", "b@2024-03-06:2"}},
        {"the year is not padded, month and day are", {{"a", test::at(987, 1, 2, 12, 0)}}, {"a@987-01-02:1"}},
        // The stored calendar day counts, whatever the zone: in UTC the first is still the
        // 4th, the second already the 6th.
        {"a time with a zone near midnight keeps its stored day",
         {{"a", test::at(2024, 3, 5, 0, 30, 8)}, {"a", test::at(2024, 3, 5, 23, 30, -8)}},
         {"a@2024-03-05:1,2"}},
        {"no messages", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<ChatMessage> messages;
        int id = 1;
        for (const Sent& s : c.sent)
            messages.append(test::chatMessage(QString::number(id++), QString::fromLatin1(s.user), s.time));
        EXPECT_EQ(describe(_groupMessages(messages)), c.groups);
    }
}

TEST(ChatGroupingTest, AGroupTakesItsHeadFromItsFirstMessage) {
    const ChatMessage first = test::chatMessage("1", "a", test::at(2024, 3, 5, 9, 0));
    const QList<ChatMessage> messages{ChatMessage(first.id(), first.senderId(), QStringLiteral("早先的名字"),
                                                  std::nullopt, first.content(), first.createTime(),
                                                  first.type(), first.userId(), QStringLiteral("早先的名字"),
                                                  first.messages(), false, QString()),
                                      test::chatMessage("2", "a", test::at(2024, 3, 5, 9, 5))};
    const QList<ChatMessageGroup> groups = _groupMessages(messages);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].nickname, QStringLiteral("早先的名字"));
    EXPECT_FALSE(groups[0].headPortrait.has_value());
    EXPECT_EQ(groups[0].createTime, messages[0].createTime());
    EXPECT_TRUE(groups[0].messages[1].isSharedWith(messages[1]));
}

} // namespace
} // namespace orvo
