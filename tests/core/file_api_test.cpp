#include "api/file/file_api.h"
#include "api/file/texts.h"
#include "foundation/session.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/client_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <functional>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

QString readName(const Json& item) {
    return requireString(item, "name");
}

TEST(Pagination, ParamsAndResultReading) {
    EXPECT_EQ((PaginationParams{2, 50}.toJson()), (Json{{"currentPage", 2}, {"pageSize", 50}}));

    auto empty = PaginationResult<QString>::fromJson(parseJson(QByteArray(R"({"list":null})")), readName);
    EXPECT_TRUE(empty.list.isEmpty());
    EXPECT_FALSE(empty.isNested);
    EXPECT_EQ(empty.totalPages, 0);

    auto page = PaginationResult<QString>::fromJson(
        parseJson(QByteArray(
            R"({"list":[{"name":"a"},{"name":"b"}],"isNested":true,"totalPages":3,"totalCount":41})")),
        readName);
    EXPECT_EQ(page.list, (QList<QString>{"a", "b"}));
    EXPECT_TRUE(page.isNested);
    EXPECT_EQ(page.totalPages, 3);

    EXPECT_TRUE(PaginationResult<QString>::fromJson(parseJson(QByteArray(R"({"list":"x"})")), readName)
                    .list.isEmpty());
    for (const char* bad : {R"({"isNested":"yes"})", R"({"totalPages":"3"})", R"({"totalCount":true})",
                            R"({"list":[1]})", R"({"list":[{"name":2}]})", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PaginationResult<QString>::fromJson(parseJson(QByteArray(bad)), readName), JsonError);
    }
}

class FileApiTest : public ::testing::Test {
protected:
    FileApiTest() {
        test::provideApiServices(ctx.context(), backend);
        files = &ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context()));
    }
    void signIn() {
        Json answer = {{"user", {{"id", "1"}}}, {"token", "tok"}};
        test::runTask(ctx->get<UserService>().saveUserInfo(answer));
    }
    // The one part of a multipart body: its headers and its content.
    static std::pair<QByteArray, QByteArray> onlyPart(const test::FakeRequest& r) {
        QByteArray boundary = r.header("content-type");
        boundary = boundary.mid(boundary.indexOf("boundary=") + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        boundary.prepend("--");
        const qsizetype start = r.body.indexOf(boundary) + boundary.size() + 2;
        const qsizetype headersEnd = r.body.indexOf("\r\n\r\n", start);
        const qsizetype end = r.body.indexOf("\r\n" + boundary, headersEnd);
        return {r.body.mid(start, headersEnd - start), r.body.mid(headersEnd + 4, end - headersEnd - 4)};
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    FileApi* files = nullptr;
};

TEST_F(FileApiTest, ImageLimitsAndSignedOut) {
    EXPECT_EQ(test::runTask(files->uploadImageData(QByteArray(FileApi::kMaxImageBytes + 1, 'x'))).status,
              ImageUpload::Status::NotSent);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{texts::kUploadTooLarge});
    ctx.toasts().clear();
    EXPECT_EQ(test::runTask(files->uploadImageData("jpeg")).status, ImageUpload::Status::NotSent);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{texts::kUploadSignedOut});
    EXPECT_FALSE(test::runTask(files->uploadChunk("x", 1, "a.zip", 1)));
    EXPECT_TRUE(backend.requests().empty());

    signIn();
    backend.setAnswer("/file/upload", FakeAnswer::ok("http://cdn/exact.jpg"));
    const ImageUpload exact = test::runTask(files->uploadImageData(QByteArray(FileApi::kMaxImageBytes, 'x')));
    EXPECT_TRUE(exact.stored());
    EXPECT_EQ(exact.address, "http://cdn/exact.jpg");
}

TEST_F(FileApiTest, ImageMultipartShape) {
    signIn();
    backend.setAnswer("/file/upload", FakeAnswer::ok("http://cdn/a.jpg"));
    const QByteArray image("\xff\xd8\xff\xe0 image bytes\r\n--not-a-boundary", 35);
    EXPECT_TRUE(test::runTask(files->uploadImageData(image)).stored());
    const auto& r = backend.last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/file/upload");
    EXPECT_EQ(r.header("authorization"), "Bearer tok");
    EXPECT_TRUE(r.header("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(r.header("user-agent"), "OrvoClient/1.0");
    const auto [headers, content] = onlyPart(r);
    EXPECT_TRUE(headers.contains("Content-Disposition: form-data; name=\"file\"; filename=\"image.jpg\""))
        << headers.toStdString();
    EXPECT_TRUE(headers.contains("Content-Type: application/octet-stream"));
    EXPECT_EQ(content, image);
}

TEST_F(FileApiTest, ImageAnswerTable) {
    signIn();
    struct Case {
        const char* name;
        FakeAnswer answer;
        QString toast;
    } cases[] = {
        {"HTTP 413", FakeAnswer::raw(413, "text/html", "<h1>too large</h1>"),
         texts::kUploadHttpFailed + "413"},
        {"envelope 500", FakeAnswer::envelope(500, "存储已满"), "存储已满"},
        {"envelope without message", FakeAnswer::raw(200, "application/json", R"({"status":500})"),
         texts::kUploadFailed},
        {"not JSON", FakeAnswer::raw(200, "text/html", "<html>"), texts::kUploadUnreadableAnswer},
        {"stored without address", FakeAnswer::okWithoutBody(), texts::kUploadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.toasts().clear();
        backend.enqueue("/file/upload", c.answer);
        EXPECT_EQ(test::runTask(files->uploadImageData("img")).status, ImageUpload::Status::Failed);
        EXPECT_EQ(ctx.toasts().errors(), QStringList{c.toast});
    }
}

TEST_F(FileApiTest, ChunkQueryAndQuotedName) {
    signIn();
    backend.setAnswer("/file/upload/chunk", FakeAnswer::okWithoutBody());
    EXPECT_TRUE(test::runTask(files->uploadChunk("piece", 1, "a+b 包.zip", 3)));
    const auto& r = backend.last();
    EXPECT_EQ(r.rawQuery, "chunkNumber=1&totalChunks=3&fileName=a%2Bb%20%E5%8C%85.zip");
    EXPECT_EQ(r.header("accept"), "application/json");
    EXPECT_TRUE(onlyPart(r).first.contains("filename=\"a+b 包.zip\""));

    EXPECT_TRUE(test::runTask(files->uploadChunk("piece", 2, "evil\"\r\nX-Injected: 1.zip", 3)));
    const auto [headers, content] = onlyPart(backend.last());
    EXPECT_TRUE(headers.contains("filename=\"evilX-Injected: 1.zip\"")) << headers.toStdString();
    EXPECT_FALSE(headers.contains("\r\nX-Injected"));
    EXPECT_EQ(content, "piece");

    backend.enqueue("/file/upload/chunk", FakeAnswer::envelope(500, "no"));
    EXPECT_FALSE(test::runTask(files->uploadChunk("piece", 3, "a.zip", 3)));
    backend.enqueue("/file/upload/chunk", FakeAnswer::envelope(200, "ok", nullptr, 502));
    EXPECT_FALSE(test::runTask(files->uploadChunk("piece", 3, "a.zip", 3)));
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(FileApiTest, WholeFileStopsAtTheFirstFailedPieceAndMergesOnlyWhenAllStored) {
    signIn();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    QByteArray content(2 * FileApi::kChunkBytes + 10, 'a');
    content[FileApi::kChunkBytes] = 'b';
    content[2 * FileApi::kChunkBytes] = 'c';
    file.write(content);
    file.flush();

    backend.enqueue("/file/upload/chunk", FakeAnswer::okWithoutBody());
    backend.enqueue("/file/upload/chunk", FakeAnswer::envelope(500, "磁盘错误"));
    backend.setAnswer("/file/upload/chunk", FakeAnswer::okWithoutBody());
    backend.setAnswer("/file/upload/mergeChunks", FakeAnswer::ok("http://cdn/pack.zip"));
    try {
        test::runTask(files->uploadFileInChunks(file.fileName(), "pack.zip"));
        FAIL() << "no failure";
    } catch (const ClientError& e) {
        EXPECT_EQ(e.message(), "切片 2 上传失败，请检查网络连接和服务器状态");
    }
    EXPECT_EQ(backend.count("/file/upload/chunk"), 2);
    EXPECT_EQ(backend.count("/file/upload/mergeChunks"), 0);

    backend.clearLog();
    std::vector<std::pair<int, int>> progress;
    std::vector<qint64> bytes;
    const QString address =
        test::runTask(files->uploadFileInChunks(file.fileName(), "pack.zip", [&](const ChunkProgress& p) {
            progress.push_back({p.storedChunks, p.totalChunks});
            bytes.push_back(p.storedBytes);
            EXPECT_EQ(p.totalBytes, content.size());
        }));
    EXPECT_EQ(address, "http://cdn/pack.zip");
    const auto chunks = backend.requestsTo("/file/upload/chunk");
    ASSERT_EQ(chunks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chunks[i].queryValue("chunkNumber"), QString::number(i + 1));
        EXPECT_EQ(chunks[i].queryValue("totalChunks"), "3");
    }
    EXPECT_EQ(onlyPart(chunks[1]).second, content.mid(FileApi::kChunkBytes, FileApi::kChunkBytes));
    EXPECT_EQ(onlyPart(chunks[2]).second.size(), 10);
    EXPECT_EQ(backend.last().json(), (Json{{"totalChunks", 3}, {"fileName", "pack.zip"}}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(bytes, (std::vector<qint64>{FileApi::kChunkBytes, 2 * FileApi::kChunkBytes, content.size()}));
    EXPECT_EQ(std::count(ctx.clock().sleeps().begin(), ctx.clock().sleeps().end(), 10ms), 3); // 1 + 2 pauses
}

TEST_F(FileApiTest, MergeNeedsAnAddressAndAnEmptyFileMergesNothing) {
    signIn();
    backend.enqueue("/file/upload/mergeChunks", FakeAnswer::okWithoutBody());
    try {
        test::runTask(files->mergeChunks("a.zip", 2));
        FAIL() << "no failure";
    } catch (const ClientError& e) {
        EXPECT_EQ(e.message(), "文件合并失败");
    }
    QTemporaryFile empty;
    ASSERT_TRUE(empty.open());
    backend.enqueue("/file/upload/mergeChunks", FakeAnswer::ok("http://cdn/e.zip"));
    EXPECT_EQ(test::runTask(files->uploadFileInChunks(empty.fileName(), "e.zip")), "http://cdn/e.zip");
    EXPECT_EQ(backend.count("/file/upload/chunk"), 0);
    EXPECT_EQ(backend.last().json(), (Json{{"totalChunks", 0}, {"fileName", "e.zip"}}));

    try {
        test::runTask(files->uploadFileInChunks(empty.fileName() + ".gone", "e.zip"));
        FAIL() << "no failure";
    } catch (const ClientError& e) {
        EXPECT_TRUE(e.message().startsWith("读取文件失败: ")) << e.message().toStdString();
    }
}

} // namespace

TEST_F(FileApiTest, AnUploadAnsweredAfterTheSessionEndedReachesNobody) {
    struct Case {
        const char* name;
        const char* path;
        FakeAnswer answer;
        std::function<QCoro::Task<>(FileApi&)> upload;
    } cases[] = {
        {"a stored image", "/file/upload", FakeAnswer::ok("http://cdn/a.jpg"),
         [](FileApi& f) -> QCoro::Task<> { co_await f.uploadImageData("img"); }},
        {"a refused image", "/file/upload", FakeAnswer::raw(413, "text/html", "<h1>too large</h1>"),
         [](FileApi& f) -> QCoro::Task<> { co_await f.uploadImageData("img"); }},
        {"a piece", "/file/upload/chunk", FakeAnswer::ok(true),
         [](FileApi& f) -> QCoro::Task<> { co_await f.uploadChunk("x", 1, "a.zip", 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signIn();
        ctx.toasts().clear();
        backend.enqueue(c.path, FakeAnswer(c.answer).heldBack());
        QCoro::Task<> upload = c.upload(*files);
        ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
        test::runTask(ctx->get<UserService>().logout());
        backend.releaseHeld();
        EXPECT_THROW(test::runTask(std::move(upload)), SessionEnded);
        EXPECT_TRUE(ctx.toasts().all().empty());
    }

    // A file in pieces stops at the first await after the sign-out: no piece and no merge follow.
    signIn();
    QTemporaryDir dir;
    const QString path = dir.filePath("big.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(FileApi::kChunkBytes + 1, 'z'));
    file.close();
    backend.clearLog();
    backend.enqueue("/file/upload/chunk", FakeAnswer::ok(true).heldBack());
    backend.setAnswer("/file/upload/chunk", FakeAnswer::ok(true));
    QCoro::Task<QString> whole = files->uploadFileInChunks(path, "big.bin");
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    test::runTask(ctx->get<UserService>().logout());
    backend.releaseHeld();
    EXPECT_THROW(test::runTask(std::move(whole)), SessionEnded);
    EXPECT_EQ(backend.count("/file/upload/chunk"), 1);
    EXPECT_EQ(backend.count("/file/upload/mergeChunks"), 0);
    EXPECT_TRUE(ctx.toasts().all().empty());
}
