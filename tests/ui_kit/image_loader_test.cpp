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
#include <QUrl>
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

// A blue PNG of 30 × 30 written to `dir`; its path.
QString writeBluePng(const QTemporaryDir& dir, const QString& name) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(png({30, 30}, Qt::blue));
    return path;
}

const QByteArray kSvg = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">
  <rect width="10" height="20" fill="#00ff00"/>
</svg>)";

QByteArray svgOfSize(int width, int height) {
    return QStringLiteral(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)"
               R"(<rect width="%1" height="%2" fill="#0000ff"/></svg>)")
        .arg(width)
        .arg(height)
        .toUtf8();
}

// Three upright bands, red, green and blue: a cut to the centre keeps only green.
QByteArray bands() {
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::green);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            image.setPixelColor(x, y, Qt::red);
            image.setPixelColor(x + 200, y, Qt::blue);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Only the header of a 24-bit BMP that claims 16384 × 16384 pixels (1 GiB decoded), the largest
// the format reader accepts.
QByteArray hugeBmpHeader() {
    QByteArray bytes;
    auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    bytes.append("BM");
    put(54, 4); // file size (the pixels are missing)
    put(0, 4);
    put(54, 4); // pixel data offset
    put(40, 4); // info header size
    put(16384, 4);
    put(16384, 4);
    put(1, 2);  // planes
    put(24, 2); // bits per pixel
    put(0, 4);  // no compression
    for (int i = 0; i < 5; ++i)
        put(0, 4);
    return bytes;
}

// Image files on 127.0.0.1, counting the requests per path.
class ImageServer {
public:
    ImageServer() {
        serve("/a.png", "image/png", png({100, 50}, Qt::red));
        serve("/icon.svg", "image/svg+xml", kSvg);
        serve("/junk.png", "image/png", "this is not an image");
        serve("/tall.svg", "image/svg+xml", svgOfSize(1, 200000));
        serve("/tall.png", "image/png", png({1, 2000}, Qt::magenta));
        serve("/bands.png", "image/png", bands());
        serve("/huge.bmp", "image/bmp", hugeBmpHeader());
        serve("/huge.svg", "image/svg+xml", svgOfSize(100000, 100000));
        m_server.route("/missing.png", [this] {
            ++m_hits["/missing.png"];
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }
    ImageSource url(const char* path) const {
        return ImageSource::web(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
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
              QSize(40, 40));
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

TEST(ImageSource, EachKindTakesOnlyItsOwnTexts) {
    using Kind = ImageSource::Kind;
    struct Case {
        const char* text;
        Kind web, asset, local;
    } cases[] = {
        {"https://cdn.test/a.png", Kind::Web, Kind::None, Kind::None},
        {"HTTP://127.0.0.1:8080/a.png?x=1", Kind::Web, Kind::None, Kind::None},
        {"http:///a.png", Kind::None, Kind::None, Kind::None},
        {"", Kind::None, Kind::None, Kind::None},
        {"ftp://127.0.0.1/a.png", Kind::None, Kind::None, Kind::None},
        {"data:image/png;base64,iVBORw0KGgo=", Kind::None, Kind::None, Kind::None},
        {"javascript:alert(1)", Kind::None, Kind::None, Kind::None},
        {"qrc:/assets/a.png", Kind::None, Kind::None, Kind::None},
        {"assets/images/logo.svg", Kind::None, Kind::Asset, Kind::LocalFile},
        {"assets/../secret.png", Kind::None, Kind::None, Kind::LocalFile},
        {"assets\\images\\logo.svg", Kind::None, Kind::None, Kind::LocalFile},
        // Texts the backend or another user could send: none of them is ever read from disk,
        // a device or a network share when it arrives as an address.
        {"\\\\host\\share\\a.png", Kind::None, Kind::None, Kind::LocalFile},
        {"//host/share/a.png", Kind::None, Kind::None, Kind::LocalFile},
        {"/dev/zero", Kind::None, Kind::None, Kind::LocalFile},
        {"/tmp/a.png", Kind::None, Kind::None, Kind::LocalFile},
        {"C:\\Users\\me\\a.png", Kind::None, Kind::None, Kind::LocalFile},
        {"file:///tmp/a.png", Kind::None, Kind::None, Kind::LocalFile},
        {"file://server/share/a.png", Kind::None, Kind::None, Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ImageSource::web(text).kind(), c.web);
        EXPECT_EQ(ImageSource::asset(text).kind(), c.asset);
        EXPECT_EQ(ImageSource::localFile(text).kind(), c.local);
    }
}

TEST_F(ImageLoaderTest, AnAddressThatIsNoWebAddressIsNeverRead) {
    QTemporaryDir dir;
    const QString path = writeBluePng(dir, "a.png");
    for (const QString& address : {path, QUrl::fromLocalFile(path).toString(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_THROW(runTask(loader.load(ImageSource::web(address))), ImageLoadError);
    }
    EXPECT_EQ(runTask(loader.load(ImageSource::localFile(path))).size(), QSize(30, 30));
}

TEST_F(ImageLoaderTest, ALocalReadStopsAtTheLimitWhateverSizeTheFileReports) {
    if (!QFile::exists("/dev/zero"))
        GTEST_SKIP() << "no endless device here";
    loader.setMaxEncodedBytes(1024 * 1024);
    try {
        runTask(loader.load(ImageSource::localFile("/dev/zero")));
        FAIL() << "read an endless device";
    } catch (const ImageLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
    }
}

TEST_F(ImageLoaderTest, SvgIsRenderedAtTheRequestedSize) {
    const QImage image = runTask(loader.load(server.url("/icon.svg"), {64, 64}));
    EXPECT_EQ(image.size(), QSize(32, 64)); // 10 × 20, kept in proportion
    EXPECT_EQ(image.pixelColor(16, 32), QColor(0, 255, 0));
    EXPECT_EQ(runTask(loader.load(server.url("/icon.svg"))).size(), QSize(10, 20));
}

TEST_F(ImageLoaderTest, CoverComesBackAtTheTargetSizeWhateverTheProportions) {
    struct Case {
        const char* path;
        QSize size;
        QColor centre;
    } cases[] = {
        {"/tall.svg", {88, 88}, QColor(0, 0, 255)}, // 1 × 200000 would have become 88 × 17,600,000
        {"/tall.png", {88, 88}, QColor(Qt::magenta)},
        {"/bands.png", {50, 50}, QColor(Qt::green)},
        {"/bands.png", {90, 30}, QColor(Qt::green)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QImage image = runTask(loader.load(server.url(c.path), c.size, Qt::KeepAspectRatioByExpanding));
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.pixelColor(c.size.width() / 2, c.size.height() / 2), c.centre);
    }
    // The cut is the centre: nothing of the red and blue bands is left at the edges.
    const QImage square =
        runTask(loader.load(server.url("/bands.png"), {50, 50}, Qt::KeepAspectRatioByExpanding));
    EXPECT_EQ(square.pixelColor(0, 25), QColor(Qt::green));
    EXPECT_EQ(square.pixelColor(49, 25), QColor(Qt::green));
}

TEST_F(ImageLoaderTest, PicturesOverThePixelLimitAreRefusedBeforeDecoding) {
    struct Case {
        const char* path;
        QSize size;
        qint64 maxPixels;
    } cases[] = {
        {"/huge.bmp", {}, 32LL * 1024 * 1024}, // the header alone says it is too large
        {"/huge.bmp", {88, 88}, 32LL * 1024 * 1024},
        {"/huge.svg", {}, 32LL * 1024 * 1024}, // drawn at its natural size
        {"/a.png", {}, 100 * 50 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        loader.setMaxPixels(c.maxPixels);
        try {
            runTask(loader.load(server.url(c.path), c.size));
            ADD_FAILURE() << "decoded";
        } catch (const ImageLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("pixels"), std::string::npos) << "message: " << e.what();
        }
    }
    // Within the limit the same picture loads, and a huge SVG drawn small is no trouble.
    loader.setMaxPixels(100 * 50);
    EXPECT_EQ(runTask(loader.load(server.url("/a.png"))).size(), QSize(100, 50));
    EXPECT_EQ(runTask(loader.load(server.url("/huge.svg"), {64, 64})).size(), QSize(64, 64));
}

TEST_F(ImageLoaderTest, LocalFilesAndAssets) {
    QTemporaryDir dir;
    const QString path = writeBluePng(dir, "pasted image.png");
    EXPECT_EQ(runTask(loader.load(ImageSource::localFile(path))).size(), QSize(30, 30));
    EXPECT_EQ(
        runTask(loader.load(ImageSource::localFile(QUrl::fromLocalFile(path).toString()), {10, 10})).size(),
        QSize(10, 10));
    EXPECT_EQ(runTask(loader.load(ImageSource::localFile("file://" + path), {12, 12})).pixelColor(5, 5),
              QColor(Qt::blue));
    EXPECT_THROW(runTask(loader.load(ImageSource::localFile(QDir(dir.path()).filePath("missing.png")))),
                 ImageLoadError);

    ASSERT_TRUE(QDir(dir.path()).mkpath("assets/images"));
    QFile svg(QDir(dir.path()).filePath("assets/images/logo.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(kSvg);
    svg.close();
    loader.setAssetRoot(dir.path());
    EXPECT_EQ(runTask(loader.load(ImageSource::asset("assets/images/logo.svg"), {5, 10})).size(),
              QSize(5, 10));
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
            co_await closing->load(
                ImageSource::web(QStringLiteral("http://127.0.0.1:%1/slow.png").arg(silent.serverPort())));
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
