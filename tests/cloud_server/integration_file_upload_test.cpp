// The integration zip's way to the backend: pieces one at a time, progress and speed, cancelling,
// runs told apart, read failures; then the real client over loopback.
#include "cloud_server/integration_upload_fakes.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/cloud_server/integration_file_upload.h"
#include "widgets/cloud_server/integration_upload_progress.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kPiece = FileApi::kChunkBytes;
const QString kChunk = QStringLiteral("/file/upload/chunk");
const QString kMerge = QStringLiteral("/file/upload/mergeChunks");

class IntegrationFileUploadTest : public ::testing::Test {
protected:
    IntegrationFileUploadTest() {
        provideApiServices(ctx.context(), backend);
        files = &ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context()));
        runTask(ctx->get<UserService>().saveUserInfo(Json{{"user", {{"id", "1"}}}, {"token", "tok"}}));
        upload = std::make_unique<IntegrationFileUpload>(*files, ctx.clock(), fake.calls());
        QObject::connect(upload.get(), &IntegrationFileUpload::stored,
                         [this](const QString& address) { storedAddress = address; });
    }

    QString makeFile(const QString& name, qint64 size) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, 'z');
        for (qint64 left = size; left > 0; left -= block.size())
            file.write(block.constData(), std::min<qint64>(left, block.size()));
        return path;
    }

    // Starts a run; the test keeps the task and awaits it when the run must have ended.
    QCoro::Task<> start(const QString& path) { return upload->run(path, QFileInfo(path).fileName()); }
    bool waitForPieces(size_t n) {
        return waitUntil([&] { return fake.pieces.size() == n && fake.waitingPieces() == 1; });
    }

    TestContext ctx;
    FakeBackend backend;
    QTemporaryDir dir;
    FileApi* files = nullptr;
    FakeChunkCalls fake;
    std::unique_ptr<IntegrationFileUpload> upload;
    QString storedAddress;
};

TEST_F(IntegrationFileUploadTest, PiecesFollowTheFileSize) {
    struct Case {
        qint64 size;
        std::vector<int> pieces;
    } cases[] = {
        {0, {}},
        {kPiece, {int(kPiece)}},
        {kPiece + 1, {int(kPiece), 1}},
    };
    fake.answerAtOnce = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        fake.pieces.clear();
        fake.merges.clear();
        storedAddress.clear();
        runTask(start(makeFile(QStringLiteral("pack-%1.zip").arg(c.size), c.size)));
        std::vector<int> sizes;
        for (const auto& p : fake.pieces) {
            sizes.push_back(p.size);
            EXPECT_EQ(p.number, int(sizes.size()));
            EXPECT_EQ(p.total, int(c.pieces.size()));
        }
        EXPECT_EQ(sizes, c.pieces);
        ASSERT_EQ(fake.merges.size(), 1u);
        EXPECT_EQ(fake.merges[0].total, int(c.pieces.size()));
        EXPECT_EQ(fake.merges[0].fileName, QStringLiteral("pack-%1.zip").arg(c.size));
        EXPECT_EQ(storedAddress, fake.address);
        EXPECT_TRUE(upload->state().uploaded);
        EXPECT_FALSE(upload->state().uploading);
    }
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(IntegrationFileUploadTest, OnePieceAtATimeWithProgressAndAverageSpeed) {
    QCoro::Task<> run = start(makeFile("big.zip", 2 * kPiece + 100));
    EXPECT_TRUE(upload->state().uploading);
    EXPECT_EQ(upload->state().totalChunks, 3);
    EXPECT_EQ(IntegrationUploadProgress::percentFor(upload->state().progress), "0.0%");
    ASSERT_TRUE(waitForPieces(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.pieces.size(), 1u) << "the second piece waits for the first answer";

    ctx.clock().advance(1000ms);
    fake.answer(true);
    ASSERT_TRUE(waitForPieces(2));
    EXPECT_EQ(upload->state().uploadedChunks, 1);
    EXPECT_EQ(upload->state().uploadedBytes, kPiece);
    EXPECT_EQ(IntegrationUploadProgress::percentFor(upload->state().progress), "33.3%");
    EXPECT_EQ(IntegrationUploadProgress::speedFor(upload->state().speed), "上传速度: 5 MB/s");

    fake.answer(true);
    ASSERT_TRUE(waitForPieces(3));
    fake.answer(true);
    ASSERT_TRUE(waitUntil([&] { return fake.merges.size() == 1; }));
    EXPECT_EQ(IntegrationUploadProgress::percentFor(upload->state().progress), "100.0%")
        << "before the merge";
    EXPECT_TRUE(upload->state().uploading);
    fake.answerMerge();
    runTask(std::move(run));
    EXPECT_EQ(fake.maxInFlight, 1);
    EXPECT_TRUE(upload->state().uploaded);
    EXPECT_EQ(storedAddress, fake.address);
}

TEST_F(IntegrationFileUploadTest, FailuresStopTheRunWithTheirToast) {
    struct Case {
        const char* name;
        int refusedPiece; // 0: every piece is stored
        QString mergeFailure;
        QString toast;
    } cases[] = {
        {"piece 3 refused", 3, {}, "上传失败: Exception: 切片 3 上传失败，请检查网络连接和服务器状态"},
        {"merge fails", 0, "分片不完整", "上传失败: 分片不完整"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.pieces.clear();
        fake.merges.clear();
        fake.mergeFailure = c.mergeFailure;
        ctx.toasts().clear();
        QCoro::Task<> run = start(makeFile("four.zip", 3 * kPiece + 1));
        for (int number = 1; number <= 4; ++number) {
            ASSERT_TRUE(waitForPieces(size_t(number)));
            fake.answer(number != c.refusedPiece);
            if (number == c.refusedPiece)
                break;
        }
        if (c.refusedPiece == 0) {
            ASSERT_TRUE(waitUntil([&] { return fake.merges.size() == 1; }));
            fake.answerMerge();
        }
        runTask(std::move(run));
        EXPECT_EQ(ctx.toasts().errors(), QStringList{c.toast});
        EXPECT_EQ(fake.pieces.size(), c.refusedPiece ? size_t(c.refusedPiece) : 4u);
        EXPECT_EQ(fake.merges.size(), c.refusedPiece ? 0u : 1u);
        EXPECT_FALSE(upload->state().uploading);
        EXPECT_FALSE(upload->state().uploaded);
        EXPECT_TRUE(storedAddress.isEmpty());
    }
}

TEST_F(IntegrationFileUploadTest, ACancelEndsTheRunAtOnceAndSendsNothingMore) {
    for (const int cancelAt : {2, 3}) { // mid-run, and during the last piece
        SCOPED_TRACE(cancelAt);
        fake.pieces.clear();
        fake.merges.clear();
        QCoro::Task<> run = start(makeFile("three.zip", 2 * kPiece + 1));
        for (int number = 1; number < cancelAt; ++number) {
            ASSERT_TRUE(waitForPieces(size_t(number)));
            fake.answer(true);
        }
        ASSERT_TRUE(waitForPieces(size_t(cancelAt)));
        upload->cancel();
        EXPECT_FALSE(upload->state().uploading);
        EXPECT_EQ(upload->state().progress, 0);
        EXPECT_EQ(upload->state().uploadedChunks, 0);
        EXPECT_EQ(upload->state().uploadedBytes, 0);
        EXPECT_EQ(upload->state().speed, 0);
        EXPECT_EQ(upload->state().totalChunks, 3) << "kept";
        EXPECT_TRUE(fake.pieces.back().aborted);
        runTask(std::move(run));
        EXPECT_EQ(fake.pieces.size(), size_t(cancelAt));
        EXPECT_TRUE(fake.merges.empty());
        EXPECT_FALSE(upload->state().uploaded);
    }
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(IntegrationFileUploadTest, ALateAnswerOfACancelledRunLeavesTheNextRunAlone) {
    fake.ignoreCancel = true;
    const QString path = makeFile("two.zip", kPiece + 1);
    QCoro::Task<> first = start(path);
    ASSERT_TRUE(waitForPieces(1));
    upload->cancel();
    QCoro::Task<> second = start(path);
    ASSERT_TRUE(waitUntil([&] { return fake.pieces.size() == 2; }));
    fake.answer(true); // the cancelled run's piece, late
    runTask(std::move(first));
    EXPECT_TRUE(upload->state().uploading);
    EXPECT_EQ(upload->state().uploadedChunks, 0);
    EXPECT_EQ(fake.pieces.size(), 2u) << "the cancelled run sent nothing more";

    fake.answer(true);
    ASSERT_TRUE(waitUntil([&] { return fake.pieces.size() == 3; }));
    fake.answer(true);
    ASSERT_TRUE(waitUntil([&] { return fake.merges.size() == 1; }));
    fake.answerMerge();
    runTask(std::move(second));
    EXPECT_EQ(fake.pieces[2].number, 2);
    EXPECT_TRUE(upload->state().uploaded);
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(IntegrationFileUploadTest, AFileThatShrinksOrVanishesFailsBeforeItsPieceIsSent) {
    for (const bool vanish : {false, true}) {
        SCOPED_TRACE(vanish);
        fake.pieces.clear();
        ctx.toasts().clear();
        const QString path = makeFile("shrinks.zip", 2 * kPiece);
        QCoro::Task<> run = start(path);
        ASSERT_TRUE(waitForPieces(1));
        if (vanish)
            ASSERT_TRUE(QFile::remove(path));
        else
            ASSERT_TRUE(QFile::resize(path, kPiece + 10));
        fake.answer(true);
        runTask(std::move(run));
        EXPECT_EQ(fake.pieces.size(), 1u);
        EXPECT_TRUE(fake.merges.empty());
        ASSERT_EQ(ctx.toasts().errors().size(), 1);
        EXPECT_TRUE(ctx.toasts().errors()[0].startsWith("上传失败: Exception: 读取文件失败: "))
            << ctx.toasts().errors()[0].toStdString();
    }
}

// The real client on the FakeBackend's chunk and merge endpoints.
class IntegrationUploadOverLoopback : public IntegrationFileUploadTest {
protected:
    IntegrationUploadOverLoopback() {
        upload = std::make_unique<IntegrationFileUpload>(*files, ctx.clock());
        QObject::connect(upload.get(), &IntegrationFileUpload::stored,
                         [this](const QString& address) { storedAddress = address; });
    }
};

TEST_F(IntegrationUploadOverLoopback, TwelveMebibytesTravelInThreePiecesThenMerge) {
    backend.setAnswer(kChunk, FakeAnswer::okWithoutBody());
    backend.setAnswer(kMerge, FakeAnswer::ok("http://127.0.0.1/dev/files/pack.zip"));
    runTask(start(makeFile("我的 整合包.zip", 12 * 1024 * 1024)), 60s);
    const auto pieces = backend.requestsTo(kChunk);
    ASSERT_EQ(pieces.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].queryValue("chunkNumber"), QString::number(i + 1));
        EXPECT_EQ(pieces[i].queryValue("totalChunks"), "3");
        EXPECT_EQ(pieces[i].queryValue("fileName"), "我的 整合包.zip");
        EXPECT_EQ(pieces[i].header("authorization"), "Bearer tok");
    }
    EXPECT_GT(pieces[2].body.size(), 2 * 1024 * 1024);
    EXPECT_LT(pieces[2].body.size(), 2 * 1024 * 1024 + 1024);
    EXPECT_EQ(backend.last().apiPath, kMerge);
    EXPECT_EQ(backend.last().json(), (Json{{"totalChunks", 3}, {"fileName", "我的 整合包.zip"}}));
    EXPECT_EQ(storedAddress, "http://127.0.0.1/dev/files/pack.zip");

    backend.clearLog();
    backend.setAnswer(kMerge, FakeAnswer::okWithoutBody());
    runTask(start(makeFile("small.zip", 10)));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"上传失败: Exception: 文件合并失败"});
    EXPECT_FALSE(upload->state().uploaded);
}

TEST_F(IntegrationUploadOverLoopback, ACancelAbortsTheHeldBackPiece) {
    backend.enqueue(kChunk, FakeAnswer::okWithoutBody().heldBack());
    backend.setAnswer(kChunk, FakeAnswer::okWithoutBody());
    QCoro::Task<> run = start(makeFile("held.zip", kPiece + 1));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    upload->cancel();
    runTask(std::move(run)); // ends without the answer
    EXPECT_TRUE(allAnswersHandled(ctx.context()));
    backend.releaseHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kChunk), 1);
    EXPECT_EQ(backend.count(kMerge), 0);
    EXPECT_TRUE(ctx.toasts().all().empty());
}

} // namespace
