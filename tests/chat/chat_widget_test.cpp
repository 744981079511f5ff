#include "chat_fixtures.h"
#include "support/test_context.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_history_view.h"
#include "widgets/chat/chat_message_delegate.h"
#include "widgets/chat/chat_message_group_widget.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/chat_text_layout.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/kit_drawing/spinner.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orvo {
namespace {

class ChatWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        chat = std::make_unique<ChatWidget>();
        chat->resize(640, 560);
    }
    void show() {
        chat->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chat.get()));
    }
    ChatHistoryView& view() const { return *chat->historyView(); }
    QScrollBar& bar() const { return *view().verticalScrollBar(); }

    // The first message row in view: its id, content and top.
    struct Seen {
        QString id;
        int content = -1;
        int top = 0;
    };
    Seen firstVisibleMessage() const {
        for (int row = view().rowAt(0); row >= 0 && row < chat->historyModel()->rowCount(); ++row) {
            const ChatRow r = chat->historyModel()->row(row);
            if (r.message)
                return Seen{r.message->id(), r.contentIndex, view().rowRect(row).top()};
        }
        return {};
    }
    int topOf(const Seen& seen) const {
        return view().rowRect(chat->historyModel()->findRow(seen.id, seen.content)).top();
    }

    test::TestContext ctx;
    std::unique_ptr<ChatWidget> chat;
};

TEST_F(ChatWidgetTest, AnOlderPageKeepsTheFirstVisibleMessageInPlace) {
    const QList<ChatMessage> all = test::chatHistory(150, test::at(2024, 3, 5, 9, 0), 3, 2, true);
    chat->setHasMore(true);
    chat->setMessages(all.mid(0, 50));
    show();
    struct Step {
        const char* name;
        int value; // where the user is when the page arrives
        int messages;
    } steps[] = {{"at the top", 0, 100}, {"a little below the top", 37, 150}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        bar().setValue(step.value);
        const Seen seen = firstVisibleMessage();
        ASSERT_FALSE(seen.id.isEmpty());
        chat->setLoading(true);
        chat->setMessages(all.mid(0, step.messages));
        chat->setLoading(false);
        EXPECT_EQ(topOf(seen), seen.top);
        EXPECT_GT(bar().value(), step.value);
    }
    // Laying out rows ahead in idle time does not move it either.
    const Seen seen = firstVisibleMessage();
    QTest::qWait(100);
    EXPECT_EQ(topOf(seen), seen.top);
}

TEST_F(ChatWidgetTest, NewAndReplacedMessagesLeaveTheViewWhereItIs) {
    QList<ChatMessage> list = test::chatHistory(200, test::at(2024, 3, 5, 9, 0), 3, 2, true);
    chat->setMessages(list);
    show();
    chat->scrollToBottom();
    bar().setValue(bar().maximum() / 2);
    const Seen seen = firstVisibleMessage();
    const int value = bar().value();
    QSignalSpy reset(chat->historyModel(), &QAbstractItemModel::modelReset);

    list.prepend(test::chatMessage("new", "10009", list.first().createTime().addSecs(60), "刚到的消息"));
    chat->setMessages(list);
    EXPECT_EQ(bar().value(), value);
    EXPECT_EQ(topOf(seen), seen.top);

    const int row = view().rowAt(view().viewport()->height() / 2);
    const QString id = chat->historyModel()->row(row).message->id();
    for (ChatMessage& m : list)
        if (m.id() == id)
            m = m.copyWith({.errorMsg = QStringLiteral("发送失败，请重试")});
    chat->setMessages(list);
    EXPECT_EQ(topOf(seen), seen.top);
    EXPECT_EQ(chat->historyModel()->row(row).message->errorMsg(), QStringLiteral("发送失败，请重试"));
    EXPECT_EQ(reset.size(), 0);

    // The host then scrolls to the newest message.
    chat->scrollToBottom();
    EXPECT_EQ(bar().value(), bar().maximum());
    const int last = chat->historyModel()->rowCount() - 1;
    EXPECT_EQ(view().rowRect(last).bottom(), view().viewport()->height() - 1);
}

TEST_F(ChatWidgetTest, AsksForMoreOnlyNearTheTopWhileNotLoading) {
    chat->setMessages(test::chatHistory(120, test::at(2024, 3, 5, 9, 0)));
    show();
    chat->scrollToBottom();
    QSignalSpy more(chat.get(), &ChatWidget::loadMoreRequested);
    struct Step {
        int value;
        bool loading;
        int calls;
    } steps[] = {{400, false, 0}, {51, false, 0}, {50, false, 1},
                 {20, true, 1},   {0, true, 1},   {10, false, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        chat->setLoading(step.loading);
        bar().setValue(step.value);
        EXPECT_EQ(more.size(), step.calls);
    }
}

TEST_F(ChatWidgetTest, ScrollToBottomBeforeTheFirstLayoutDoesNothing) {
    chat->setMessages(test::chatHistory(80, test::at(2024, 3, 5, 9, 0)));
    chat->scrollToBottom();
    EXPECT_FALSE(view().isLaidOut());
    EXPECT_EQ(bar().value(), 0);
    show();
    chat->scrollToBottom();
    EXPECT_GT(bar().maximum(), 0);
    EXPECT_EQ(bar().value(), bar().maximum());
}

TEST_F(ChatWidgetTest, LaysOutOnlyTheRowsNearTheViewport) {
    chat->setMessages(test::chatHistory(3000, test::at(2024, 3, 5, 9, 0), 5, 3, true));
    show();
    chat->scrollToBottom();
    const int shown = view().rowAt(view().viewport()->height() - 1) - view().rowAt(0) + 1;
    EXPECT_LT(view().laidOutRowCount(), 4 * shown + 10);
    EXPECT_TRUE(view().isRowLaidOut(chat->historyModel()->rowCount() - 1));
    EXPECT_FALSE(view().isRowLaidOut(chat->historyModel()->rowCount() / 2));

    // A narrower window: the first visible row stays where it is, and again only rows near it are
    // laid out.
    bar().setValue(bar().maximum() / 3);
    const Seen seen = firstVisibleMessage();
    chat->resize(420, 560);
    QCoreApplication::processEvents();
    EXPECT_EQ(topOf(seen), seen.top);
    EXPECT_LT(view().laidOutRowCount(), 4 * shown + 10);
}

TEST_F(ChatWidgetTest, TheEditorTakesTheViewValuesAndItsSendsPassThrough) {
    show();
    QSignalSpy sent(chat.get(), &ChatWidget::sendRequested);
    QTest::sendKeyEvent(QTest::Press, chat->editor()->textEdit(), Qt::Key_A, QStringLiteral("晚上开黑吗"),
                        Qt::NoModifier);
    QTest::keyClick(chat->editor()->textEdit(), Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].value<Json>().dump(), Json::array({Json{{"insert", "晚上开黑吗\n"}}}).dump());

    auto* extra = new QWidget;
    auto* replaced = new QWidget;
    chat->setExtraActions({replaced});
    QPointer<QWidget> gone(replaced);
    chat->setExtraActions({extra});
    EXPECT_TRUE(gone.isNull()); // a replaced control is deleted
    chat->setDraftKey(QStringLiteral("session-1"));
    chat->setShowExpandButton(true);
    chat->setTranslucent(true);
    chat->setCanSend(false);
    EXPECT_TRUE(chat->editor()->isAncestorOf(extra));
    EXPECT_EQ(chat->editor()->draftKey(), QStringLiteral("session-1"));
    EXPECT_TRUE(chat->editor()->showsExpandButton());
    EXPECT_TRUE(chat->editor()->isTranslucent());
    EXPECT_TRUE(chat->editor()->noPermissionBox()->isVisible());
    EXPECT_FALSE(chat->editor()->textEdit()->isVisible());
}

TEST_F(ChatWidgetTest, TheSpinnerShowsWhileLoading) {
    show();
    EXPECT_FALSE(chat->loadingSpinner()->isVisible());
    chat->setLoading(true);
    EXPECT_TRUE(chat->loadingSpinner()->isVisible());
    chat->setLoading(false);
    EXPECT_FALSE(chat->loadingSpinner()->isVisible());
}

TEST(ChatMessageDelegateTest, AHeaderWithoutIconHasNoPictureAndNoGap) {
    test::TestContext ctx;
    ChatMessageDelegate delegate;
    const ChatBegin withIcon{QStringLiteral("http://127.0.0.1/dev/media/server-icon/1.png"),
                             QStringLiteral("大厅"), QStringLiteral("这是 #大厅 频道的开始")};
    ChatBegin withoutIcon = withIcon;
    for (const std::optional<QString>& icon : {std::optional<QString>(), std::optional<QString>(QString())}) {
        withoutIcon.icon = icon;
        const int with = delegate.heightForWidth(ChatRow{ChatRowKind::Header, &withIcon}, 600);
        const int without = delegate.heightForWidth(ChatRow{ChatRowKind::Header, &withoutIcon}, 600);
        EXPECT_EQ(with - without, 64 + 8);
    }
}

TEST(ChatMessageDelegateTest, TheLayoutCacheNeverExceedsItsCap) {
    test::TestContext ctx;
    const QList<ChatMessage> list =
        test::chatHistory(ChatRowResources::kLayoutCacheCap * 3, test::at(2024, 3, 5, 9, 0), 1, 1000, true);
    ChatHistoryModel model;
    model.setMessages(list);
    ChatMessageDelegate delegate;
    int most = 0;
    for (int width : {300, 500})
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_GT(delegate.heightForWidth(model.row(row), width), 0);
            most = qMax(most, delegate.layoutCacheSize());
        }
    EXPECT_EQ(most, ChatRowResources::kLayoutCacheCap);
}

// A send that fails, in each place of its group: the failure line shows at once, at the row's
// new height, and the sending spinner before it whatever the message's place.
TEST_F(ChatWidgetTest, EverySendShowsItsStateAndItsFailureAtOnceInEachPlaceOfItsGroup) {
    const QDateTime start = test::at(2024, 3, 5, 9, 0);
    QList<ChatMessage> history = test::chatHistory(20, start.addSecs(-3600), 2, 1, true);
    chat->setMessages(history);
    show();
    chat->scrollToBottom();
    auto& delegate = static_cast<ChatMessageDelegate&>(*view().delegate());
    const QDateTime last = history.first().createTime();
    // Three messages of the user in one group, sent one after the other.
    for (int i = 0; i < 3; ++i) {
        chat->insertFirst(
            test::chatMessage(QStringLiteral("s%1").arg(i), "me", last.addSecs(60 + i), "在吗", true));
        chat->scrollToBottom();
        QCoreApplication::processEvents();
        const int row = chat->historyModel()->findRow(QStringLiteral("s%1").arg(i), 0, 0);
        ASSERT_GE(row, 0);
        EXPECT_FALSE(
            delegate.animatedRect(chat->historyModel()->row(row), view().rowRect(row).size()).isEmpty())
            << "the spinner of message " << i << " from the moment it shows";
        EXPECT_TRUE(view().isAnimating());
    }
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("s%1").arg(i);
        const int row = chat->historyModel()->findRow(id, 0, 0);
        const int before = view().rowRect(row).height();
        const ChatMessage sending = *chat->historyModel()->row(row).message;
        chat->replaceMessage(sending.copyWith({.errorMsg = QStringLiteral("网络错误"), .loading = false}));
        const ChatRow now = chat->historyModel()->row(row);
        ASSERT_EQ(now.message->errorMsg(), QStringLiteral("网络错误")) << i;
        EXPECT_TRUE(view().isRowLaidOut(row)) << i;
        const ChatMessageGroupWidget laidOut(delegate.resources(), now, view().rowRect(row).width());
        EXPECT_FALSE(laidOut.failureRect().isEmpty()) << i;
        EXPECT_EQ(view().rowRect(row).height(), laidOut.height()) << "measured again at once: " << i;
        EXPECT_GT(view().rowRect(row).height(), before) << i;
        EXPECT_TRUE(delegate.animatedRect(now, view().rowRect(row).size()).isEmpty()) << i;
    }
    EXPECT_FALSE(view().isAnimating());
}

// Pushes of one turn of the event loop are added and painted once, at the bottom.
TEST_F(ChatWidgetTest, APushBurstIsAppliedOnceAtTheEndOfTheTurn) {
    const QList<ChatMessage> history = test::chatHistory(300, test::at(2024, 3, 5, 9, 0), 3, 2, true);
    chat->setMessages(history);
    show();
    chat->scrollToBottom();
    QSignalSpy inserted(chat->historyModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(chat->historyModel(), &QAbstractItemModel::modelReset);
    const QDateTime last = history.first().createTime();
    for (int i = 0; i < 500; ++i)
        chat->insertFirst(
            test::chatMessage(QStringLiteral("p%1").arg(i), QString::number(i % 7), last.addSecs(i + 1)));
    EXPECT_EQ(inserted.size(), 0) << "nothing before the turn ends";
    chat->scrollToBottomAfterFrame();
    QCoreApplication::processEvents();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(chat->historyModel()->messages().size(), 800);
    EXPECT_EQ(chat->historyModel()->messages().first().id(), "p499");
    EXPECT_EQ(bar().value(), bar().maximum()) << "kept at the newest message";

    // A page set whole drops what is still waiting: the host's list holds it.
    chat->insertFirst(test::chatMessage("late", "1", last.addSecs(1000)));
    chat->setMessages(history);
    QCoreApplication::processEvents();
    EXPECT_EQ(chat->historyModel()->messages().size(), 300);
}

// One message of megabytes costs what its first lines cost: the row shows a bounded part of it
// and ends in an ellipsis; the message keeps the whole text.
TEST_F(ChatWidgetTest, AHugeMessageShowsABoundedPartOfItself) {
    const QString huge(1024 * 1024, u'长');
    const QString rich =
        test::deltaText(Json::array({Json{{"insert", "标题"}, {"attributes", {{"bold", true}}}},
                                     Json{{"insert", huge.toStdString() + "\n"}}}));
    const QString lines = QString(QStringLiteral("一行\n")).repeated(200000);
    for (const QString& text : {huge, rich, lines, QStringLiteral("<b>") + huge + QStringLiteral("</b>")}) {
        chat->setMessages({test::chatMessageOf("big", "1", test::at(2024, 3, 5, 9, 0), text)});
        show();
        chat->scrollToBottom();
        QCoreApplication::processEvents();
        EXPECT_EQ(chat->historyModel()->messages().first().content().size(), text.size());
        auto& delegate = static_cast<ChatMessageDelegate&>(*view().delegate());
        const int row = chat->historyModel()->findRow("big", 0);
        const ChatMessageGroupWidget group(delegate.resources(), chat->historyModel()->row(row), 600);
        ASSERT_TRUE(group.content().text);
        const ChatTextLayout& layout = *group.content().text;
        EXPECT_TRUE(layout.isClipped());
        EXPECT_LE(layout.document()->characterCount(), ChatTextLayout::kShownChars + 2);
        EXPECT_LE(layout.document()->blockCount(), ChatTextLayout::kShownLines);
        EXPECT_TRUE(layout.document()->toPlainText().endsWith(ChatTextLayout::kEllipsis));
        EXPECT_LT(group.height(), 100 * 1000);
    }
}

// The message painter, counting what it draws by message id.
class CountingDelegate : public ChatMessageDelegate {
public:
    void paint(QPainter& painter, const ChatRow& row, const QSize& size, const ChatRowState& state) override {
        if (row.message)
            ++drawn[row.message->id()];
        ChatMessageDelegate::paint(painter, row, size, state);
    }
    int total() const {
        int sum = 0;
        for (int n : drawn)
            sum += n;
        return sum;
    }
    QHash<QString, int> drawn;
};

// A repaint draws the rows that stayed as they were from their pictures; a row the model
// changes, and every row after the painter's look changed, is drawn anew.
TEST_F(ChatWidgetTest, ARepaintDrawsOnlyTheRowsThatChanged) {
    const QList<ChatMessage> history = test::chatHistory(40, test::at(2024, 3, 5, 9, 0), 3, 2, true);
    auto* counting = new CountingDelegate;
    view().setDelegate(counting);
    chat->setMessages(history);
    show();
    chat->scrollToBottom();
    QWidget* viewport = view().viewport();
    viewport->repaint();
    ASSERT_GT(counting->total(), 0);
    const int once = counting->total();
    const QImage before = viewport->grab().toImage();
    viewport->repaint();
    EXPECT_EQ(counting->total(), once) << "nothing drawn again";

    const ChatMessage& shown = history[3];
    counting->drawn.clear();
    chat->replaceMessage(shown.copyWith({.errorMsg = QStringLiteral("网络错误")}));
    QCoreApplication::processEvents();
    viewport->repaint();
    EXPECT_EQ(counting->drawn.value(shown.id()), 1);
    EXPECT_EQ(counting->total(), 1) << "only the changed message; the rows it moved are pictures";
    EXPECT_NE(viewport->grab().toImage(), before) << "its failure shows";

    counting->drawn.clear();
    emit counting->repaintNeeded(); // an avatar arrived
    viewport->repaint();
    const int anew = counting->total();
    EXPECT_GT(anew, 1) << "every row shown is drawn anew";
    QCoreApplication::processEvents();
    viewport->repaint();
    EXPECT_EQ(counting->total(), anew);
}

} // namespace
} // namespace orvo
