#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/image_loader.h"

#include <QBuffer>
#include <QDir>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvo;
using test::runTask;

namespace {

QByteArray png(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray kSvg = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">
  <rect width="10" height="20" fill="#00ff00"/>
</svg>)";

// Image files on 127.0.0.1, counting the requests per path.
class ImageServer {
public:
    ImageServer() {
        serve("/a.png", "image/png", png({100, 50}, Qt::red));
        serve("/icon.svg", "image/svg+xml", kSvg);
        serve("/junk.png", "image/png", "this is not an image");
        m_server.route("/missing.png", [this] {
            ++m_hits["/missing.png"];
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    int hits(const char* path) const { return m_hits.value(QString::fromUtf8(path)); }
    bool listening() const { return m_port != 0; }

private:
    void serve(const char* path, const char* mime, QByteArray body) {
        m_server.route(QString::fromUtf8(path), [this, p = QString::fromUtf8(path), mime, body] {
            ++m_hits[p];
            return QHttpServerResponse(mime, body);
        });
    }
    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, int> m_hits;
};

class ImageLoaderTest : public ::testing::Test {
protected:
    test::TestContext ctx;
    QNetworkAccessManager network;
    ImageServer server;
    ImageLoader loader{&network};
};

} // namespace

TEST_F(ImageLoaderTest, NetworkImagesAreCachedBySize) {
    ASSERT_TRUE(server.listening());
    const QImage natural = runTask(loader.load(server.url("/a.png")));
    EXPECT_EQ(natural.size(), QSize(100, 50));
    EXPECT_EQ(natural.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(server.hits("/a.png"), 1);

    // A cache hit: no second request, and paint code finds it without waiting.
    EXPECT_EQ(runTask(loader.load(server.url("/a.png"))).size(), QSize(100, 50));
    EXPECT_EQ(loader.cached(server.url("/a.png")).size(), QSize(100, 50));
    EXPECT_EQ(loader.cached(server.url("/a.png"), {0, 0}).size(), QSize(100, 50)); // empty: natural size
    EXPECT_EQ(server.hits("/a.png"), 1);

    // Another size is scaled from the bytes already fetched.
    EXPECT_TRUE(loader.cached(server.url("/a.png"), {40, 40}).isNull());
    EXPECT_EQ(runTask(loader.load(server.url("/a.png"), {40, 40})).size(), QSize(40, 20));
    EXPECT_EQ(runTask(loader.load(server.url("/a.png"), {40, 40}, Qt::KeepAspectRatioByExpanding)).size(),
              QSize(80, 40));
    EXPECT_EQ(server.hits("/a.png"), 1);

    loader.clear();
    runTask(loader.load(server.url("/a.png")));
    EXPECT_EQ(server.hits("/a.png"), 2);
}

TEST_F(ImageLoaderTest, RequestsWhileLoadingJoinTheFirst) {
    std::optional<QImage> first, second;
    // The coroutine reads its captures from the lambda object, so the lambda outlives it.
    auto loadInto = [&](std::optional<QImage>& out) -> QCoro::Task<> {
        out = co_await loader.load(server.url("/a.png"), {20, 20});
    };
    auto a = loadInto(first);
    EXPECT_TRUE(loader.isLoading(server.url("/a.png"), {20, 20}));
    auto b = loadInto(second);
    ASSERT_TRUE(test::waitUntil([&] { return first && second; }));
    EXPECT_EQ(first->size(), QSize(20, 10));
    EXPECT_EQ(second->size(), QSize(20, 10));
    EXPECT_EQ(server.hits("/a.png"), 1);
    EXPECT_FALSE(loader.isLoading(server.url("/a.png"), {20, 20}));
}

TEST_F(ImageLoaderTest, OnlyWebAssetAndLocalSources) {
    const char* refused[] = {"",
                             "ftp://127.0.0.1/a.png",
                             "data:image/png;base64,iVBORw0KGgo=",
                             "javascript:alert(1)",
                             "qrc:/assets/a.png",
                             "file://server/share/a.png",
                             "http:///a.png",
                             "assets/../secret.png"};
    for (const char* source : refused) {
        SCOPED_TRACE(source);
        EXPECT_EQ(ImageLoader::sourceKind(QString::fromUtf8(source)), ImageLoader::SourceKind::Unsupported);
        EXPECT_THROW(runTask(loader.load(QString::fromUtf8(source))), ImageLoadError);
    }
    EXPECT_EQ(ImageLoader::sourceKind("HTTPS://cdn.test/a.png"), ImageLoader::SourceKind::Network);
    EXPECT_EQ(ImageLoader::sourceKind("assets/images/logo.svg"), ImageLoader::SourceKind::Asset);
    EXPECT_EQ(ImageLoader::sourceKind("file:///tmp/a.png"), ImageLoader::SourceKind::LocalFile);
    EXPECT_EQ(ImageLoader::sourceKind("C:\\Users\\me\\a.png"), ImageLoader::SourceKind::LocalFile);
    EXPECT_EQ(ImageLoader::sourceKind("/tmp/a.png"), ImageLoader::SourceKind::LocalFile);
}

TEST_F(ImageLoaderTest, SvgIsRenderedAtTheRequestedSize) {
    const QImage image = runTask(loader.load(server.url("/icon.svg"), {64, 64}));
    EXPECT_EQ(image.size(), QSize(32, 64)); // 10 × 20, kept in proportion
    EXPECT_EQ(image.pixelColor(16, 32), QColor(0, 255, 0));
    EXPECT_EQ(runTask(loader.load(server.url("/icon.svg"))).size(), QSize(10, 20));
}

TEST_F(ImageLoaderTest, LocalFilesAndAssets) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("pasted image.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png({30, 30}, Qt::blue));
    file.close();
    EXPECT_EQ(runTask(loader.load(path)).size(), QSize(30, 30));
    EXPECT_EQ(runTask(loader.load(QUrl::fromLocalFile(path).toString(), {10, 10})).size(), QSize(10, 10));
    EXPECT_EQ(runTask(loader.load("file://" + path, {12, 12})).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_THROW(runTask(loader.load(QDir(dir.path()).filePath("missing.png"))), ImageLoadError);

    ASSERT_TRUE(QDir(dir.path()).mkpath("assets/images"));
    QFile svg(QDir(dir.path()).filePath("assets/images/logo.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(kSvg);
    svg.close();
    loader.setAssetRoot(dir.path());
    EXPECT_EQ(runTask(loader.load("assets/images/logo.svg", {5, 10})).size(), QSize(5, 10));
}

TEST_F(ImageLoaderTest, FailuresAreReportedAndNotCached) {
    EXPECT_THROW(runTask(loader.load(server.url("/missing.png"))), ImageLoadError);
    EXPECT_THROW(runTask(loader.load(server.url("/missing.png"))), ImageLoadError);
    EXPECT_EQ(server.hits("/missing.png"), 2);
    try {
        runTask(loader.load(server.url("/junk.png")));
        FAIL() << "decoded junk";
    } catch (const ImageLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("junk.png"), std::string::npos);
    }
    loader.setMaxEncodedBytes(100);
    loader.clear();
    EXPECT_THROW(runTask(loader.load(server.url("/a.png"))), ImageLoadError);
}

TEST_F(ImageLoaderTest, ClosingTheLoaderEndsLoadsInFlight) {
    // A server that accepts and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    auto closing = std::make_unique<ImageLoader>(&network);
    std::optional<bool> failed;
    auto attempt = [&]() -> QCoro::Task<> {
        try {
            co_await closing->load(QStringLiteral("http://127.0.0.1:%1/slow.png").arg(silent.serverPort()));
            failed = false;
        } catch (const ImageLoadError&) {
            failed = true;
        }
    };
    auto task = attempt();
    ASSERT_TRUE(test::waitUntil([&] { return silent.hasPendingConnections(); }));
    closing.reset();
    ASSERT_TRUE(test::waitUntil([&] { return failed.has_value(); }));
    EXPECT_TRUE(*failed);
}

TEST(ImageLoaderInstance, RegistersItselfAndFindsTheNetwork) {
    test::TestContext ctx;
    auto& network = ctx->provide<QNetworkAccessManager>(std::make_unique<QNetworkAccessManager>());
    ImageLoader& loader = ImageLoader::instance();
    EXPECT_EQ(&ImageLoader::instance(), &loader);
    EXPECT_EQ(ctx->find<ImageLoader>(), &loader);
    ImageServer server;
    EXPECT_EQ(runTask(loader.load(server.url("/a.png"))).size(), QSize(100, 50));
    EXPECT_EQ(ctx->find<QNetworkAccessManager>(), &network);

    test::TestContext bare;
    runTask(ImageLoader::instance().load(server.url("/a.png")));
    EXPECT_NE(bare->find<QNetworkAccessManager>(), nullptr); // registered on first use
}
