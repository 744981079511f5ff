#include "chat_fixtures.h"
#include "widgets/chat/chat_history_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace orvo {
namespace {

// The rows as "kind:id/content" ("H" header, "D:date" divider, "G:id/c" group head, "C:id/c").
QStringList rowsOf(const ChatHistoryModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const ChatRow row = model.row(i);
        switch (row.kind) {
        case ChatRowKind::Header:
            out << QStringLiteral("H");
            break;
        case ChatRowKind::DateDivider:
            out << QStringLiteral("D:") + row.date.toString(Qt::ISODate);
            break;
        case ChatRowKind::GroupHead:
            out << QStringLiteral("G:%1/%2").arg(row.message->id()).arg(row.contentIndex);
            break;
        case ChatRowKind::Content:
            out << QStringLiteral("C:%1/%2").arg(row.message->id()).arg(row.contentIndex);
            break;
        }
    }
    return out;
}

const ChatBegin kBegin{QStringLiteral("http://127.0.0.1/dev/media/server-icon/1.png"), QStringLiteral("大厅"),
                       QStringLiteral("这是 #大厅 频道的开始")};

TEST(ChatHistoryModelTest, RowsFollowTheGroupsWithAHeaderOnlyWithoutOlderPages) {
    const QDateTime day = test::at(2024, 3, 5, 23, 58);
    const ChatMessage one = test::chatMessage("2", "a", day.addSecs(60));
    const ChatMessage twoContents(one.id(), one.senderId(), one.senderName(), one.headPortrait(),
                                  one.content(), one.createTime(), one.type(), one.userId(), one.nickname(),
                                  one.messages() + one.messages(), false, QString());
    const QList<ChatMessage> newestFirst{test::chatMessage("4", "b", day.addSecs(240)),
                                         test::chatMessage("3", "a", day.addSecs(180)), twoContents,
                                         test::chatMessage("1", "a", day)};
    struct Case {
        const char* name;
        QList<ChatMessage> messages;
        std::optional<ChatBegin> begin;
        bool hasMore;
        QStringList rows;
    } cases[] = {
        {"no messages, a header and no more pages: only the header", {}, kBegin, false, {"H"}},
        {"more pages: no header, whatever the header is", {}, kBegin, true, {}},
        {"no header given", {}, std::nullopt, false, {}},
        {"groups by date with the further contents under each head",
         newestFirst,
         kBegin,
         false,
         {"H", "D:2024-03-05", "G:1/0", "C:2/0", "C:2/1", "D:2024-03-06", "G:3/0", "G:4/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatHistoryModel model;
        model.setChatBegin(c.begin);
        model.setHasMore(c.hasMore);
        model.setMessages(c.messages);
        EXPECT_EQ(rowsOf(model), c.rows);
    }
}

TEST(ChatHistoryModelTest, HoldsTheHostsListWithoutCopyingIt) {
    const QList<ChatMessage> list = test::chatHistory(20, test::at(2024, 3, 5, 9, 0));
    ChatHistoryModel model;
    model.setMessages(list);
    EXPECT_TRUE(model.messages().isSharedWith(list));
}

// The change signals of a model, which Qt's model tester checks for consistency meanwhile.
struct Recorded {
    explicit Recorded(ChatHistoryModel& model)
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal),
          inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved),
          changed(&model, &QAbstractItemModel::dataChanged), reset(&model, &QAbstractItemModel::modelReset),
          layout(&model, &QAbstractItemModel::layoutChanged) {}
    QAbstractItemModelTester tester;
    QSignalSpy inserted, removed, changed, reset, layout;
};

TEST(ChatHistoryModelTest, ANewMessageInsertsRowsAtTheBottomOnly) {
    ChatHistoryModel model;
    QList<ChatMessage> list = test::chatHistory(30, test::at(2024, 3, 5, 9, 0), 3, 2, true);
    model.setMessages(list);
    const int before = model.rowCount();
    Recorded spy(model);

    // The same author as the newest: one more content row in the last group.
    list.prepend(test::chatMessage("31", list.first().userId(), list.first().createTime().addSecs(30)));
    model.setMessages(list);
    ASSERT_EQ(spy.inserted.size(), 1);
    EXPECT_EQ(spy.inserted[0][1].toInt(), before);
    EXPECT_EQ(spy.inserted[0][2].toInt(), before);
    // Another author on the next day: a divider and a head.
    list.prepend(test::chatMessage("32", "z", test::at(2024, 3, 6, 8, 0)));
    model.setMessages(list);
    ASSERT_EQ(spy.inserted.size(), 2);
    EXPECT_EQ(spy.inserted[1][1].toInt(), before + 1);
    EXPECT_EQ(spy.inserted[1][2].toInt(), before + 2);
    EXPECT_EQ(rowsOf(model).mid(before), (QStringList{"C:31/0", "D:2024-03-06", "G:32/0"}));

    EXPECT_EQ(spy.removed.size(), 0);
    EXPECT_EQ(spy.changed.size(), 0);
    EXPECT_EQ(spy.reset.size(), 0);
    EXPECT_EQ(spy.layout.size(), 0);
}

TEST(ChatHistoryModelTest, AnOlderPageInsertsRowsAtTheTop) {
    struct Case {
        const char* name;
        int perAuthor; // the page boundary falls between two authors, or inside one author's run
        int removed;   // rows of the old top that the merge redraws
    } cases[] = {
        {"another author before the page", 2, 0},
        {"the same author runs on across the page", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ChatMessage> all =
            test::chatHistory(100, test::at(2024, 3, 5, 9, 0), 3, c.perAuthor, true);
        ChatHistoryModel model;
        model.setMessages(all.mid(0, 50)); // the newest page
        const QStringList before = rowsOf(model);
        Recorded spy(model);

        model.setMessages(all); // and the next older page behind it
        EXPECT_EQ(spy.reset.size(), 0);
        EXPECT_EQ(spy.changed.size(), 0);
        ASSERT_EQ(spy.inserted.size(), 1);
        EXPECT_LE(spy.inserted[0][1].toInt(), 1); // below the shared date divider
        EXPECT_EQ(spy.removed.size(), c.removed > 0 ? 1 : 0);
        // Everything below the old top is kept as it was.
        const QStringList after = rowsOf(model);
        const int kept = static_cast<int>(before.size()) - 1 - c.removed;
        EXPECT_EQ(after.mid(after.size() - kept), before.mid(before.size() - kept));
        EXPECT_EQ(after.first(), before.first());
    }
}

TEST(ChatHistoryModelTest, AReplacedMessageChangesOnlyItsRows) {
    QList<ChatMessage> list = test::chatHistory(40, test::at(2024, 3, 5, 9, 0), 2, 3, true);
    list[5] = list[5].copyWith({.loading = true});
    ChatHistoryModel model;
    model.setMessages(list);
    const QString id = list[5].id();
    Recorded spy(model);

    list[5] = list[5].copyWith({.errorMsg = QStringLiteral("网络错误"), .loading = false});
    model.setMessages(list);
    EXPECT_EQ(spy.inserted.size(), 0);
    EXPECT_EQ(spy.removed.size(), 0);
    EXPECT_EQ(spy.reset.size(), 0);
    ASSERT_EQ(spy.changed.size(), 1);
    const int row = spy.changed[0][0].toModelIndex().row();
    EXPECT_EQ(spy.changed[0][1].toModelIndex().row(), row);
    EXPECT_EQ(model.row(row).message->id(), id);
    EXPECT_EQ(model.row(row).message->errorMsg(), QStringLiteral("网络错误"));

    // The same list again reports nothing.
    model.setMessages(list);
    EXPECT_EQ(spy.changed.size(), 1);
}

TEST(ChatHistoryModelTest, TheHeaderComesWithTheLastPage) {
    ChatHistoryModel model;
    model.setChatBegin(kBegin);
    model.setHasMore(true);
    model.setMessages(test::chatHistory(10, test::at(2024, 3, 5, 9, 0)));
    Recorded spy(model);
    model.setHasMore(false);
    ASSERT_EQ(spy.inserted.size(), 1);
    EXPECT_EQ(spy.inserted[0][1].toInt(), 0);
    EXPECT_EQ(spy.inserted[0][2].toInt(), 0);
    EXPECT_EQ(model.row(0).kind, ChatRowKind::Header);

    model.setChatBegin(ChatBegin{std::nullopt, QStringLiteral("新标题"), QString()});
    ASSERT_EQ(spy.changed.size(), 1);
    EXPECT_EQ(spy.changed[0][0].toModelIndex().row(), 0);
}

TEST(ChatHistoryModelTest, PushedMessagesGroupOnlyTheTailAndMatchAFullRegrouping) {
    const QDateTime start = test::at(2024, 3, 5, 9, 0);
    const QList<ChatMessage> history = test::chatHistory(30, start, 3, 2, true);
    const QString newest = history.first().userId();
    const QDateTime last = history.first().createTime();
    struct Case {
        const char* name;
        QList<ChatMessage> pushed; // newest first
        bool incremental;          // inserted at the bottom, or regrouped (a day shown earlier)
    } cases[] = {
        {"the newest author again: a further row", {test::chatMessage("p1", newest, last.addSecs(30))}, true},
        {"another author", {test::chatMessage("p1", "z", last.addSecs(30))}, true},
        {"a new day", {test::chatMessage("p1", newest, test::at(2024, 3, 6, 8, 0))}, true},
        {"a burst of authors and days in one call",
         {test::chatMessage("p4", "y", test::at(2024, 3, 7, 8, 0)),
          test::chatMessage("p3", "z", test::at(2024, 3, 6, 8, 1)),
          test::chatMessage("p2", "z", test::at(2024, 3, 6, 8, 0)),
          test::chatMessage("p1", newest, last.addSecs(30))},
         true},
        {"a day shown before, after another day",
         {test::chatMessage("p2", "z", last.addSecs(60)),
          test::chatMessage("p1", "z", test::at(2024, 3, 6, 8, 0))},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatHistoryModel model;
        model.setChatBegin(kBegin);
        model.setMessages(history);
        const int before = model.rowCount();
        Recorded spy(model);
        model.prependMessages(c.pushed);

        ChatHistoryModel regrouped;
        regrouped.setChatBegin(kBegin);
        regrouped.setMessages(c.pushed + history);
        EXPECT_EQ(rowsOf(model), rowsOf(regrouped));
        EXPECT_EQ(model.messages().size(), history.size() + c.pushed.size());
        EXPECT_EQ(model.messages().first().id(), c.pushed.first().id());
        if (c.incremental) {
            ASSERT_EQ(spy.inserted.size(), 1) << "one insertion for the whole burst";
            EXPECT_EQ(spy.inserted[0][1].toInt(), before);
            EXPECT_EQ(spy.removed.size(), 0);
            EXPECT_EQ(spy.changed.size(), 0);
        }
        EXPECT_EQ(spy.reset.size(), 0);
    }
}

TEST(ChatHistoryModelTest, AReplacedMessageInEachPlaceOfItsGroupReportsOnlyItsRows) {
    // Newest first: one author's group of three, the middle one of two contents.
    const QDateTime start = test::at(2024, 3, 5, 9, 0);
    const ChatMessage middle = test::chatMessage("2", "a", start.addSecs(60), "中", true);
    const ChatMessage twoContents(middle.id(), middle.senderId(), middle.senderName(), middle.headPortrait(),
                                  middle.content(), middle.createTime(), middle.type(), middle.userId(),
                                  middle.nickname(), middle.messages() + middle.messages(), true, QString());
    const QList<ChatMessage> list{test::chatMessage("3", "a", start.addSecs(120), "尾", true), twoContents,
                                  test::chatMessage("1", "a", start, "首", true)};
    for (const auto& [id, rows] : {std::pair{"1", 1}, std::pair{"2", 2}, std::pair{"3", 1}}) {
        SCOPED_TRACE(id);
        ChatHistoryModel model;
        model.setMessages(list);
        const QStringList before = rowsOf(model);
        Recorded spy(model);
        const auto at =
            std::find_if(list.begin(), list.end(), [&](const ChatMessage& m) { return m.id() == id; });
        EXPECT_TRUE(
            model.replaceMessage(at->copyWith({.errorMsg = QStringLiteral("网络错误"), .loading = false})));
        EXPECT_EQ(rowsOf(model), before);
        EXPECT_EQ(spy.inserted.size() + spy.removed.size() + spy.reset.size(), 0);
        ASSERT_EQ(spy.changed.size(), 1);
        const int first = spy.changed[0][0].toModelIndex().row();
        const int last = spy.changed[0][1].toModelIndex().row();
        EXPECT_EQ(last - first + 1, rows);
        for (int r = first; r <= last; ++r) {
            EXPECT_EQ(model.row(r).message->id(), id);
            EXPECT_EQ(model.row(r).message->errorMsg(), QStringLiteral("网络错误"));
            EXPECT_FALSE(model.row(r).message->loading());
        }
    }
    ChatHistoryModel model;
    model.setMessages(list);
    EXPECT_FALSE(model.replaceMessage(test::chatMessage("9", "a", start)));
}

} // namespace
} // namespace orvo
