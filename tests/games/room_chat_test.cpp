// The room chat on its page: history pages, the load-more guard and its recovery, pushed entries,
// the optimistic send and the size toggle.
#include "api/file/file_api.h"
#include "games/room_detail_fixture.h"
#include "pages/games/room_chat_section.h"
#include "pages/games/room_game_area.h"
#include "support/diag_capture.h"
#include "utils/chat_image_folder.h"
#include "utils/paged_loader.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_widget.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace orvo;
using namespace orvo::test;
using namespace std::chrono_literals;

namespace {

const QString kUpload = QStringLiteral("/file/upload");

QStringList messageIds(const QList<ChatMessage>& messages) {
    QStringList out;
    for (const ChatMessage& m : messages)
        out << m.id();
    return out;
}

Json textOps(const char* text) {
    return Json::array({Json{{"insert", text}}});
}

class RoomChatTest : public RoomDetailFixture {
protected:
    RoomChatSection* chat(RoomDetailPage* p) const { return p->chatSection(); }
    int pageAsked(int index) const {
        return backend.requestsTo(kChatPath)[size_t(index)].queryValue("currentPage").toInt();
    }
};

} // namespace

TEST_F(RoomChatTest, HistoryPagesComeNewestFirst) {
    backend.enqueue(kChatPath,
                    FakeAnswer::ok(chatPage({chatEntry("c3"), chatEntry("c2", std::nullopt)}, true)));
    backend.enqueue(kChatPath, FakeAnswer::ok(chatPage({chatEntry("c1")}, false)));
    RoomDetailPage* p = open();
    const auto first = backend.requestsTo(kChatPath).at(0);
    EXPECT_EQ(first.queryValue("gameRoomId"), "r1");
    EXPECT_EQ(first.queryValue("pageSize"), "50");
    EXPECT_EQ(messageIds(chat(p)->messages()), (QStringList{"c3", "c2"}));
    EXPECT_EQ(chat(p)->messages()[1].senderId(), "");

    chat(p)->history().loadMore();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pageAsked(1), 2);
    EXPECT_EQ(messageIds(chat(p)->messages()), (QStringList{"c3", "c2", "c1"}));
    // The last page: nothing more is asked for.
    chat(p)->history().loadMore();
    ASSERT_TRUE(settled());
    EXPECT_EQ(backend.count(kChatPath), 2);
}

TEST_F(RoomChatTest, AnEmptyHistoryAsksForNothingMore) {
    RoomDetailPage* p = open();
    EXPECT_TRUE(chat(p)->messages().isEmpty());
    chat(p)->history().loadMore();
    ASSERT_TRUE(settled());
    EXPECT_EQ(backend.count(kChatPath), 1);
}

TEST_F(RoomChatTest, OneOlderPageAtATimeAndAFailedOneIsAskedAgain) {
    backend.enqueue(kChatPath, FakeAnswer::ok(chatPage({chatEntry("c3")}, true)));
    backend.enqueue(kChatPath, FakeAnswer::envelope(500, "busy").heldBack());
    backend.enqueue(kChatPath, FakeAnswer::ok(chatPage({chatEntry("c1")}, false)));
    DiagCapture diag;
    RoomDetailPage* p = open();
    chat(p)->history().loadMore();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(chat(p)->history().isLoadingMore());
    chat(p)->history().loadMore();
    EXPECT_EQ(backend.count(kChatPath), 2);

    backend.releaseHeld();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(diag.contains("加载聊天记录失败: "));
    EXPECT_FALSE(chat(p)->history().isLoadingMore());
    chat(p)->history().loadMore();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pageAsked(2), 2);
    EXPECT_EQ(messageIds(chat(p)->messages()), (QStringList{"c3", "c1"}));
}

TEST_F(RoomChatTest, PushedEntriesGoToTheFront) {
    backend.setAnswer(kChatPath, FakeAnswer::ok(chatPage({chatEntry("c1")}, false)));
    RoomDetailPage* p = open();
    DiagCapture diag;
    push->dispatch("game_room_chat", chatEntry("c2"));
    push->dispatch("game_room_chat", Json{{"id", "c3"}});
    EXPECT_EQ(messageIds(chat(p)->messages()), (QStringList{"c2", "c1"}));
    EXPECT_TRUE(diag.contains("处理聊天消息失败: "));
}

TEST_F(RoomChatTest, APushBurstReachesTheViewOnceAtTheBottom) {
    backend.setAnswer(kChatPath, FakeAnswer::ok(chatPage({chatEntry("c1")}, false)));
    RoomDetailPage* p = open();
    ASSERT_TRUE(waitUntil([&] { return chat(p)->chat()->historyModel()->messages().size() == 1; }));
    QSignalSpy inserted(chat(p)->chat()->historyModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(chat(p)->chat()->historyModel(), &QAbstractItemModel::rowsRemoved);
    for (int i = 0; i < 1000; ++i)
        push->dispatch("game_room_chat", chatEntry(QStringLiteral("p%1").arg(i)));
    QCoreApplication::processEvents();
    EXPECT_EQ(inserted.size(), 1) << "the burst of one turn is added once";
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(chat(p)->chat()->historyModel()->messages().size(), 1001);
    EXPECT_EQ(chat(p)->chat()->historyModel()->messages().first().id(), "p999");
}

TEST_F(RoomChatTest, SendsShowAtOnceAndEachReplacesOnlyItsOwnEntry) {
    RoomDetailPage* p = open();
    backend.enqueue(kSendPath, FakeAnswer::envelope(500, "发送太快").heldBack());
    chat(p)->sendMessage(textOps("first\n"));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    ctx.clock().advance(5ms);
    chat(p)->sendMessage(textOps("second\n"));
    ASSERT_TRUE(waitUntil([&] { return backend.count(kSendPath) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !chat(p)->messages()[0].loading(); }));
    ASSERT_EQ(chat(p)->messages().size(), 2);
    EXPECT_EQ(chat(p)->messages()[0].errorMsg(), "");
    EXPECT_TRUE(chat(p)->messages()[1].loading());

    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !chat(p)->messages()[1].loading(); }));
    const ChatMessage failed = chat(p)->messages()[1];
    EXPECT_FALSE(failed.errorMsg().isEmpty());
    EXPECT_EQ(failed.content(), dumpJsonText(textOps("first\n")));
    EXPECT_EQ(chat(p)->messages()[0].errorMsg(), "");
    const Json body = backend.requestsTo(kSendPath).back().json();
    EXPECT_EQ(body.at("gameRoomId"), "r1");
    EXPECT_EQ(body.at("isSystem"), false);
    EXPECT_EQ(body.at("type"), "text");
}

TEST_F(RoomChatTest, APictureThatFailsToUploadIsNeverPosted) {
    ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context()));
    backend.setAnswer(kUpload, FakeAnswer::envelope(500, "上传失败"));
    const QString folder = chatImageFolder(ctx->config());
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("shot.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png-bytes");
    file.close();

    RoomDetailPage* p = open();
    chat(p)->sendMessage(Json::array({Json{{"insert", Json{{"image", path}}}}}));
    ASSERT_TRUE(
        waitUntil([&] { return !chat(p)->messages().isEmpty() && !chat(p)->messages()[0].loading(); }));
    EXPECT_FALSE(chat(p)->messages()[0].errorMsg().isEmpty());
    EXPECT_EQ(backend.count(kSendPath), 0);
}

TEST_F(RoomChatTest, NobodySignedInSendsNothing) {
    RoomDetailPage* p = open();
    runTask(UserService::instance().logout());
    chat(p)->sendMessage(textOps("hi\n"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(chat(p)->messages().isEmpty());
    EXPECT_EQ(backend.count(kSendPath), 0);
}

TEST_F(RoomChatTest, TheSizeToggleGrowsTheChatAndScrollsLater) {
    RoomDetailPage* p = open();
    EXPECT_TRUE(chat(p)->isSmall());
    EXPECT_EQ(chat(p)->sizeToggleTooltip(), "展开聊天框");
    chat(p)->toggleSize();
    EXPECT_FALSE(chat(p)->isSmall());
    EXPECT_EQ(chat(p)->sizeToggleTooltip(), "收起聊天框");
    EXPECT_EQ(p->gameArea()->targetShare(), RoomGameArea::kLargeChat);
    ASSERT_TRUE(waitUntil([&] { return !ctx.clock().sleeps().empty(); }));
    EXPECT_EQ(ctx.clock().sleeps().back(), 300ms);
    chat(p)->toggleSize();
    EXPECT_EQ(p->gameArea()->targetShare(), RoomGameArea::kSmallChat);
}
