#include "api/file/file_api.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/chat_image_folder.h"
#include "utils/chat_local_id.h"
#include "utils/chat_send_steps.h"
#include "utils/chat_utils.h"
#include "utils/texts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orvo {
namespace {

using test::FakeAnswer;
using namespace std::chrono_literals;

const QString kUpload = QStringLiteral("/file/upload");
const QString kPost = QStringLiteral("/friendRecord/sendMessage");

Json textOp(const char* text) {
    return Json{{"insert", text}};
}
Json imageOp(const QString& value) {
    return Json{{"insert", Json{{"image", value}}}};
}

// A host of the send steps: its newest-first list, updated as every host does, and a post
// through the API client to the fake backend.
class ChatSendStepsTest : public ::testing::Test {
protected:
    ChatSendStepsTest() {
        api = &test::provideApiServices(ctx.context(), backend);
        ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context()));
        backend.setAnswer(kPost, FakeAnswer::okWithoutBody());
        backend.setHandler(kUpload, [this](const test::FakeRequest&) {
            return FakeAnswer::ok(Json(QStringLiteral("http://127.0.0.1/dev/files/%1.png").arg(++uploads)));
        });
        folder = chatImageFolder(ctx->config());
        QDir().mkpath(folder);
    }

    void signIn() {
        Json answer = {
            {"user", {{"id", "10001"}, {"nickname", "晚风"}, {"headPortrait", "http://127.0.0.1/a.png"}}},
            {"token", "tok"}};
        test::runTask(ctx->get<UserService>().saveUserInfo(answer));
    }
    QString picture(const QString& name, const QByteArray& bytes = "png-bytes") {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void send(const Json& ops) { test::runTask(sendTask(ops)); }
    QCoro::Task<> sendTask(const Json& ops) {
        return ChatSendSteps::send(
            QStringLiteral("s1"), ops, [this](const ChatMessage& m) { messages.prepend(m); },
            [this](const ChatMessage& m) {
                updates.append(m);
                for (ChatMessage& old : messages)
                    if (old.id() == m.id()) {
                        old = m;
                        break;
                    }
            },
            [this](QString target, QString content, QString type) -> QCoro::Task<> {
                return post(std::move(target), std::move(content), std::move(type));
            });
    }
    QCoro::Task<> post(QString target, QString content, QString type) {
        QCoro::Task<Json> request =
            api->post(kPost, Json{{"sessionId", target}, {"content", content}, {"type", type}});
        co_await std::move(request);
    }
    std::vector<test::FakeRequest> posts() const { return backend.requestsTo(kPost); }
    Json postedContent() const { return parseJson(posts().back().json().at("content").get<QString>()); }

    test::TestContext ctx;
    test::FakeBackend backend;
    ApiService* api = nullptr;
    QString folder;
    int uploads = 0;
    QList<ChatMessage> messages;
    QList<ChatMessage> updates;
};

TEST_F(ChatSendStepsTest, TextOnlyPostsTheOpsOnceWithoutUpload) {
    signIn();
    const Json ops =
        Json::array({Json{{"insert", "晚上"}, {"attributes", {{"bold", true}}}}, textOp("开黑吗\n")});
    send(ops);
    EXPECT_EQ(backend.count(kUpload), 0);
    ASSERT_EQ(posts().size(), 1u);
    const Json body = posts()[0].json();
    EXPECT_EQ(body.at("sessionId"), "s1");
    EXPECT_EQ(body.at("type"), "text");
    // The compact JSON of the ops, keys in the editor's order.
    EXPECT_EQ(body.at("content").get<QString>(), dumpJsonText(ops));
    EXPECT_EQ(body.at("content").get<QString>(),
              QStringLiteral(R"([{"insert":"晚上","attributes":{"bold":true}},{"insert":"开黑吗\n"}])"));

    ASSERT_EQ(messages.size(), 1);
    const ChatMessage& m = messages[0];
    EXPECT_EQ(m.id(), QString::number(ctx.clock().now().toMSecsSinceEpoch()));
    EXPECT_EQ(m.senderId(), QStringLiteral("10001"));
    EXPECT_EQ(m.userId(), QStringLiteral("10001"));
    EXPECT_EQ(m.nickname(), QStringLiteral("晚风"));
    EXPECT_EQ(m.headPortrait(), QStringLiteral("http://127.0.0.1/a.png"));
    EXPECT_FALSE(m.loading());
    EXPECT_EQ(m.errorMsg(), QString());
    EXPECT_EQ(m.content(), dumpJsonText(ops));
    ASSERT_EQ(m.messages().size(), 1);
    EXPECT_EQ(m.messages()[0].content, dumpJsonText(ops));
}

TEST_F(ChatSendStepsTest, PicturesAreUploadedInOpOrderAndPostedWithTheirAddresses) {
    signIn();
    const QString first = picture(QStringLiteral("image-file-1.png"), "first");
    const QString second = picture(QStringLiteral("image-file-2.png"), "second");
    const Json ops =
        Json::array({imageOp(first), textOp("看这个"), imageOp(QStringLiteral("https://example.org/x.png")),
                     imageOp(second), imageOp(QString()), textOp("\n")});
    send(ops);
    const auto sent = backend.requestsTo(kUpload);
    ASSERT_EQ(sent.size(), 2u); // neither the web address nor the empty value
    EXPECT_TRUE(sent[0].body.contains("first"));
    EXPECT_TRUE(sent[1].body.contains("second"));
    ASSERT_EQ(posts().size(), 1u);
    const Json posted = postedContent();
    ASSERT_EQ(posted.size(), ops.size());
    EXPECT_EQ(posted[0].at("insert").at("image"), "http://127.0.0.1/dev/files/1.png");
    EXPECT_EQ(posted[2].at("insert").at("image"), "https://example.org/x.png");
    EXPECT_EQ(posted[3].at("insert").at("image"), "http://127.0.0.1/dev/files/2.png");
    EXPECT_EQ(posted[4].at("insert").at("image"), ""); // the Part's edge case: posted as it is
    // The view keeps drawing the local files.
    EXPECT_EQ(messages[0].messages()[0].content, dumpJsonText(ops));
    EXPECT_EQ(messages[0].content(), posts()[0].json().at("content").get<QString>());
    EXPECT_EQ(messages[0].errorMsg(), QString());
}

TEST_F(ChatSendStepsTest, AnImageThatWasNotUploadedFailsTheMessageWithoutAPost) {
    signIn();
    const QString outside = QDir(ctx.dataDir()).filePath(QStringLiteral("private.png"));
    QFile(outside).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QString value;
        std::function<void()> script;
        int uploads;
    } cases[] = {
        {"a missing file", QDir(folder).filePath(QStringLiteral("gone.png")), {}, 0},
        {"a file outside the chat image folder", outside, {}, 0},
        {"an upload not stored", picture(QStringLiteral("refused.png")),
         [this] { backend.enqueue(kUpload, FakeAnswer::envelope(500, QStringLiteral("存储已满"))); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        messages.clear();
        ctx.clock().advance(5ms);
        if (c.script)
            c.script();
        send(Json::array({imageOp(c.value), textOp("\n")}));
        EXPECT_EQ(backend.count(kUpload), c.uploads);
        EXPECT_TRUE(posts().empty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_FALSE(messages[0].loading());
        EXPECT_EQ(messages[0].errorMsg(), QString::fromUtf8(utils_texts::kImageUploadFailed));
    }
}

TEST_F(ChatSendStepsTest, FailuresAreWrittenOnTheMessage) {
    signIn();
    // An upload that raises (nothing listens there): its text, and no post.
    const QString apiUrl = ctx->config().apiUrl;
    ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:1/api");
    send(Json::array({imageOp(picture(QStringLiteral("a.png"))), textOp("\n")}));
    ctx->mutableConfig().apiUrl = apiUrl;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].loading());
    EXPECT_FALSE(messages[0].errorMsg().isEmpty());
    EXPECT_TRUE(posts().empty());

    // A failing post: the API client's message on the sent copy.
    ctx.clock().advance(5ms);
    backend.enqueue(kPost, FakeAnswer::envelope(403, QStringLiteral("你已被禁言")));
    const Json ops = Json::array({textOp("你好\n")});
    send(ops);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_FALSE(messages[0].loading());
    EXPECT_EQ(messages[0].errorMsg(), QStringLiteral("你已被禁言"));
    EXPECT_EQ(messages[0].content(), dumpJsonText(ops));
}

TEST_F(ChatSendStepsTest, WithoutAUserNothingIsShownOrSent) {
    send(Json::array({textOp("你好\n")}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(ChatSendStepsTest, TwoSendsInOneMillisecondEachUpdateTheirOwnMessage) {
    signIn();
    backend.setAnswer(kPost, FakeAnswer::okWithoutBody().after(20ms));
    QCoro::Task<> first = sendTask(Json::array({textOp("一\n")}));
    QCoro::Task<> second = sendTask(Json::array({textOp("二\n")}));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_NE(messages[0].id(), messages[1].id());
    EXPECT_EQ(messages[1].id().toLongLong() + 1, messages[0].id().toLongLong());
    test::runTask(std::move(first));
    test::runTask(std::move(second));
    ASSERT_EQ(updates.size(), 2);
    for (const ChatMessage& m : messages) {
        EXPECT_FALSE(m.loading());
        EXPECT_EQ(m.errorMsg(), QString());
    }
    EXPECT_EQ(parseJson(messages[1].content())[0].at("insert"), "一\n");
    EXPECT_EQ(parseJson(messages[0].content())[0].at("insert"), "二\n");
}

TEST(ChatUtils, ContainsImage) {
    struct Case {
        const char* name;
        Json ops;
        bool image;
    } cases[] = {
        {"empty", Json::array(), false},
        {"text", Json::array({textOp("a\n")}), false},
        {"an image", Json::array({imageOp(QStringLiteral("x")), textOp("\n")}), true},
        {"an empty image value", Json::array({imageOp(QString()), textOp("\n")}), true},
        {"another embed", Json::array({Json{{"insert", {{"video", "v"}}}}, textOp("\n")}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatUtils::containsImage(c.ops), c.image);
    }
}

TEST(ChatLocalId, NeverTheSameTwiceOnOneClock) {
    test::TestContext ctx;
    const qint64 now = ctx.clock().now().toMSecsSinceEpoch();
    EXPECT_EQ(ChatLocalId::next(), QString::number(now));
    EXPECT_EQ(ChatLocalId::next(), QString::number(now + 1));
    ctx.clock().advance(10ms);
    EXPECT_EQ(ChatLocalId::next(), QString::number(now + 10));
}

} // namespace
} // namespace orvo
