#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/chat_image_folder.h"
#include "utils/image_loader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace orvo;
using test::runTask;

namespace {

using test::pngBytes;

// A blue PNG of 30 × 30 written to `dir`; its path.
QString writeBluePng(const QTemporaryDir& dir, const QString& name) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pngBytes({30, 30}, Qt::blue));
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

// A PNG whose header claims `width` × `height` pixels, followed by a few bytes of pixel data.
QByteArray pngHeaderClaiming(quint32 width, quint32 height) {
    auto big = [](QByteArray& out, quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char((v >> shift) & 0xFF));
    };
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type) + data;
        quint32 crc = 0xFFFFFFFFU;
        for (char c : body) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
        big(bytes, quint32(data.size()));
        bytes += body;
        big(bytes, crc ^ 0xFFFFFFFFU);
    };
    QByteArray header;
    big(header, width);
    big(header, height);
    header.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    chunk("IHDR", header);
    chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    chunk("IEND", {});
    return bytes;
}

// Image files on 127.0.0.1, counting the requests per path.
class ImageServer {
public:
    ImageServer() {
        serve("/a.png", "image/png", pngBytes({100, 50}, Qt::red));
        serve("/icon.svg", "image/svg+xml", kSvg);
        serve("/junk.png", "image/png", "this is not an image");
        serve("/tall.svg", "image/svg+xml", svgOfSize(1, 200000));
        serve("/tall.png", "image/png", pngBytes({1, 2000}, Qt::magenta));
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
        Kind web, asset, local, picked, address;
    } cases[] = {
        {"https://cdn.test/a.png", Kind::Web, Kind::None, Kind::None, Kind::None, Kind::Web},
        {"HTTP://127.0.0.1:8080/a.png?x=1", Kind::Web, Kind::None, Kind::None, Kind::None, Kind::Web},
        {"http:///a.png", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"ftp://127.0.0.1/a.png", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"data:image/png;base64,iVBORw0KGgo=", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"javascript:alert(1)", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"qrc:/assets/a.png", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"assets/images/logo.svg", Kind::None, Kind::Asset, Kind::LocalFile, Kind::PickedFile,
         Kind::LocalFile},
        {"assets/../secret.png", Kind::None, Kind::None, Kind::LocalFile, Kind::PickedFile, Kind::LocalFile},
        {"assets\\images\\logo.svg", Kind::None, Kind::None, Kind::LocalFile, Kind::PickedFile,
         Kind::LocalFile},
        // Network shares are never a file of the client's own.
        {"\\\\host\\share\\a.png", Kind::None, Kind::None, Kind::None, Kind::PickedFile, Kind::None},
        {"//host/share/a.png", Kind::None, Kind::None, Kind::None, Kind::PickedFile, Kind::None},
        {"file://server/share/a.png", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        {"file:////server/share/a.png", Kind::None, Kind::None, Kind::None, Kind::None, Kind::None},
        // A local file is a kind of its own; the loader decides whether it may be read.
        {"/dev/zero", Kind::None, Kind::None, Kind::LocalFile, Kind::PickedFile, Kind::LocalFile},
        {"/tmp/a.png", Kind::None, Kind::None, Kind::LocalFile, Kind::PickedFile, Kind::LocalFile},
        {"C:\\Users\\me\\a.png", Kind::None, Kind::None, Kind::LocalFile, Kind::PickedFile, Kind::LocalFile},
        // An address is no path: only a message's address is turned into one.
        {"file:///tmp/a.png", Kind::None, Kind::None, Kind::None, Kind::None, Kind::LocalFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ImageSource::web(text).kind(), c.web);
        EXPECT_EQ(ImageSource::asset(text).kind(), c.asset);
        EXPECT_EQ(ImageSource::localFile(text).kind(), c.local);
        EXPECT_EQ(ImageSource::pickedFile(text).kind(), c.picked);
        EXPECT_EQ(ImageSource::fromAddress(text).kind(), c.address);
    }
}

TEST(ImageSource, LocalPathsFromImageAddresses) {
    struct Case {
        const char* address;
        const char* unix;
        const char* windows;
    } cases[] = {
        {"file:///home/u/x.png", "/home/u/x.png", "/home/u/x.png"},
        {"file:///C:/x.png", "/C:/x.png", "C:/x.png"},
        {"FILE:///tmp/my%20picture.png", "/tmp/my picture.png", "/tmp/my picture.png"},
        {"/home/u/x.png", "/home/u/x.png", "/home/u/x.png"},
        {"C:\\Users\\u\\x.png", "C:\\Users\\u\\x.png", "C:\\Users\\u\\x.png"},
        {"x.png", "x.png", "x.png"},
        {"file://host/share/x.png", "", ""},
        {"file:////host/share/x.png", "", ""},
        {"file:/x.png", "", ""},
        {"https://cdn.test/x.png", "", ""},
        {"qrc:/x.png", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromUtf8(c.address);
        EXPECT_EQ(localPathFromImageAddress(address, LocalPathStyle::Unix), QString::fromUtf8(c.unix));
        EXPECT_EQ(localPathFromImageAddress(address, LocalPathStyle::Windows), QString::fromUtf8(c.windows));
    }
}

TEST_F(ImageLoaderTest, AnAddressThatIsNoWebAddressIsNeverRead) {
    QTemporaryDir dir;
    const QString path = writeBluePng(dir, "a.png");
    for (const QString& address : {path, QUrl::fromLocalFile(path).toString(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_THROW(runTask(loader.load(ImageSource::web(address))), ImageLoadError);
    }
    EXPECT_EQ(runTask(loader.load(ImageSource::pickedFile(path))).size(), QSize(30, 30));
}

TEST_F(ImageLoaderTest, LocalFilesAreReadOnlyInsideTrustedFolders) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("trusted/sub") && root.mkpath("other"));
    const QString inside = writeBluePng(dir, "trusted/a.png");
    writeBluePng(dir, "trusted/sub/b.png");
    const QString outside = writeBluePng(dir, "other/secret.png");
    ASSERT_TRUE(QFile::link(outside, root.filePath("trusted/link.png")));
    ASSERT_TRUE(QFile::link(root.filePath("other"), root.filePath("trusted/other-folder")));
    loader.trustFolder(root.filePath("trusted"));

    struct Case {
        QString path;
        bool read;
    } cases[] = {
        {inside, true},
        {root.filePath("trusted/sub/b.png"), true},
        {root.filePath("trusted/sub/../a.png"), true},
        {outside, false},
        {root.filePath("trusted/../other/secret.png"), false},
        {root.filePath("trusted/link.png"), false},                // a link that leads out
        {root.filePath("trusted/other-folder/secret.png"), false}, // through a linked folder
        {root.filePath("trusted"), false},                         // the folder itself
        {root.filePath("trusted-not/a.png"), false},               // a sibling that shares the prefix
        {QStringLiteral("trusted/a.png"), false},                  // relative
        {QStringLiteral("/dev/zero"), false},
    };
    ASSERT_TRUE(root.mkpath("trusted-not"));
    writeBluePng(dir, "trusted-not/a.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (c.read)
            EXPECT_EQ(runTask(loader.load(ImageSource::localFile(c.path), {10, 10})).size(), QSize(10, 10));
        else
            EXPECT_THROW(runTask(loader.load(ImageSource::localFile(c.path), {10, 10})), ImageLoadError);
    }
    // The same file the user has just picked is read from anywhere.
    EXPECT_EQ(runTask(loader.load(ImageSource::pickedFile(outside))).size(), QSize(30, 30));
}

TEST(ImageLoaderInstance, TrustsTheChatImageFolder) {
    test::TestContext ctx;
    ImageLoader& loader = ImageLoader::instance();
    const QString folder = makeChatImageFolder(ctx->config());
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(folder, QDir(ctx.dataDir()).filePath("OrvoTemp/chat_images"));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(loader.trustedFolders().contains(folder));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString pasted = QDir(folder).filePath("image-file-2024-03-05T09_00_00.000.png");
    ASSERT_TRUE(image.save(pasted));
    EXPECT_EQ(runTask(loader.load(ImageSource::fromAddress(QUrl::fromLocalFile(pasted).toString()))).size(),
              QSize(8, 8));
}

TEST_F(ImageLoaderTest, ALocalReadStopsAtTheLimitWhateverSizeTheFileReports) {
    if (!QFile::exists("/dev/zero"))
        GTEST_SKIP() << "no endless device here";
    loader.setMaxEncodedBytes(1024 * 1024);
    try {
        runTask(loader.load(ImageSource::pickedFile("/dev/zero")));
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
    loader.trustFolder(dir.path());
    EXPECT_EQ(runTask(loader.load(ImageSource::localFile(path))).size(), QSize(30, 30));
    EXPECT_EQ(
        runTask(loader.load(ImageSource::fromAddress(QUrl::fromLocalFile(path).toString()), {10, 10})).size(),
        QSize(10, 10));
    EXPECT_EQ(runTask(loader.load(ImageSource::fromAddress("file://" + path), {12, 12})).pixelColor(5, 5),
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

TEST_F(ImageLoaderTest, AHeaderDeclaringThirtyThousandSquaredIsRefusedBeforeDecoding) {
    test::FakeBackend pictures;
    pictures.setAnswer("/huge.png", test::FakeAnswer::raw(200, "image/png", pngHeaderClaiming(30000, 30000)));
    const ImageSource source = ImageSource::web(pictures.rootUrl() + QStringLiteral("/huge.png"));
    for (QSize size : {QSize(), QSize(260, 260)}) {
        try {
            runTask(loader.load(source, size));
            ADD_FAILURE() << "decoded";
        } catch (const ImageLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("30000 x 30000"), std::string::npos) << e.what();
        }
    }
    // A caller may ask for less than the loader's own limit.
    EXPECT_EQ(runTask(loader.load(server.url("/a.png"), {}, Qt::KeepAspectRatio, 100 * 50 * 4)).size(),
              QSize(100, 50));
    EXPECT_THROW(runTask(loader.load(server.url("/a.png"), {}, Qt::KeepAspectRatio, 100 * 50 * 4 - 4)),
                 ImageLoadError);
}

TEST_F(ImageLoaderTest, PicturesCarryNoHeaderOfTheSignedInSession) {
    test::FakeBackend backend;
    test::provideApiServices(ctx.context(), backend);
    runTask(ctx->get<UserService>().saveUserInfo(Json{{"user", {{"id", "1"}}}, {"token", "secret-token"}}));
    ASSERT_TRUE(ctx->get<UserService>().isLoggedIn());
    backend.setAnswer("/pic.png", test::FakeAnswer::raw(200, "image/png", pngBytes({4, 4}, Qt::red)));
    // The context's own loader, over the context's network, as every page uses it.
    EXPECT_EQ(runTask(ImageLoader::instance().load(ImageSource::web(backend.rootUrl() + "/pic.png"))).size(),
              QSize(4, 4));
    ASSERT_EQ(backend.count("/pic.png"), 1);
    const test::FakeRequest& request = backend.requestsTo("/pic.png").front();
    EXPECT_FALSE(request.hasHeader("Authorization"));
    EXPECT_FALSE(request.hasHeader("Cookie"));
    for (const QByteArray& value : request.headers)
        EXPECT_FALSE(value.contains("secret-token"));
}

TEST_F(ImageLoaderTest, ARedirectLeavesTheWebOnlyForAnotherWebAddress) {
    // A readable picture: had the redirect been followed, the load would have succeeded.
    QTemporaryDir dir;
    const QString canary = writeBluePng(dir, "canary.png");
    test::FakeBackend backend;
    backend.setAnswer("/to-file.png", test::FakeAnswer::raw(302, "text/plain", {})
                                          .withHeader("Location", QUrl::fromLocalFile(canary).toEncoded()));
    backend.setAnswer("/to-data.png", test::FakeAnswer::raw(302, "text/plain", {})
                                          .withHeader("Location", "data:image/png;base64,iVBORw0KGgo="));
    backend.setAnswer("/to-web.png", test::FakeAnswer::raw(302, "text/plain", {})
                                         .withHeader("Location", (backend.rootUrl() + "/pic.png").toUtf8()));
    // A chain of hops that would end at a picture after the seventh. (Hops rather than one loop:
    // the network stack may send a request again on a fresh connection, so counting requests to
    // one address would not tell how far it went.)
    for (int hop = 0; hop < 7; ++hop)
        backend.setAnswer(
            QStringLiteral("/hop%1.png").arg(hop),
            test::FakeAnswer::raw(302, "text/plain", {})
                .withHeader("Location",
                            (backend.rootUrl() + QStringLiteral("/hop%1.png").arg(hop + 1)).toUtf8()));
    backend.setAnswer("/hop7.png", test::FakeAnswer::raw(200, "image/png", pngBytes({6, 6}, Qt::green)));
    backend.setAnswer("/pic.png", test::FakeAnswer::raw(200, "image/png", pngBytes({6, 6}, Qt::green)));
    for (const char* path : {"/to-file.png", "/to-data.png", "/hop0.png"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(runTask(loader.load(ImageSource::web(backend.rootUrl() + path))), ImageLoadError);
    }
    // The first request and five redirects: hop 5 is asked for, hop 6 never.
    EXPECT_GE(backend.count("/hop5.png"), 1);
    EXPECT_EQ(backend.count("/hop6.png"), 0);
    EXPECT_EQ(runTask(loader.load(ImageSource::web(backend.rootUrl() + "/to-web.png"))).size(), QSize(6, 6));
}

TEST_F(ImageLoaderTest, ABodyWithoutADeclaredSizeIsCutOffAtTheCap) {
    // Sends an endless body without a length, one chunk each time the last one is written.
    QTcpServer endless;
    ASSERT_TRUE(endless.listen(QHostAddress::LocalHost, 0));
    qint64 sent = 0;
    bool closedByClient = false;
    QObject::connect(&endless, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = endless.nextPendingConnection();
        auto feed = [socket, &sent] {
            if (socket->bytesToWrite() > 0 || sent > 64 * 1024 * 1024)
                return;
            const QByteArray chunk(64 * 1024, 'x');
            socket->write(chunk);
            sent += chunk.size();
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, feed] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
            feed();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [&closedByClient, socket] {
            closedByClient = true;
            socket->deleteLater();
        });
    });
    loader.setMaxEncodedBytes(512 * 1024);
    try {
        runTask(loader.load(
            ImageSource::web(QStringLiteral("http://127.0.0.1:%1/endless.png").arg(endless.serverPort()))));
        FAIL() << "read an endless body";
    } catch (const ImageLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
    }
    ASSERT_TRUE(test::waitUntil([&] { return closedByClient; }));
    // The reply reads no further than the cap: what is left lies in the system's socket buffers.
    EXPECT_LT(sent, 32 * 1024 * 1024);
}

// Six pictures of one host that trickle a byte at a time hold its six connections; each gives
// up at the whole-transfer deadline, so the seventh picture of that host, queued behind them,
// still arrives.
TEST_F(ImageLoaderTest, ATricklingPictureGivesUpAtItsDeadlineAndFreesItsConnection) {
    QTcpServer trickle;
    ASSERT_TRUE(trickle.listen(QHostAddress::LocalHost, 0));
    const QByteArray png = pngBytes({8, 8}, Qt::blue);
    QTimer drip;
    drip.setInterval(20);
    QList<QPointer<QTcpSocket>> slow;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        for (const QPointer<QTcpSocket>& socket : slow)
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write("x");
    });
    drip.start();
    QObject::connect(&trickle, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = trickle.nextPendingConnection();
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket, request] {
            // The whole request first: it may come in pieces.
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            const bool fastOne = request->startsWith("GET /fast.png");
            *request = QByteArray(); // answered
            if (fastOne) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                              QByteArray::number(png.size()) + "\r\n\r\n" + png);
                return;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 100000\r\n\r\n");
            slow.append(socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    loader.setTransferDeadline(std::chrono::milliseconds(400));
    auto address = [&](const QString& path) {
        return ImageSource::web(QStringLiteral("http://127.0.0.1:%1/%2").arg(trickle.serverPort()).arg(path));
    };
    int failures = 0;
    std::optional<QImage> fast;
    auto loadSlow = [&](int i) -> QCoro::Task<> {
        try {
            co_await loader.load(address(QStringLiteral("slow-%1.png").arg(i)));
        } catch (const ImageLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("not received within"), std::string::npos) << e.what();
            ++failures;
        }
    };
    auto loadFast = [&]() -> QCoro::Task<> {
        fast = co_await loader.load(address(QStringLiteral("fast.png")));
    };
    std::vector<QCoro::Task<>> loads;
    for (int i = 0; i < 6; ++i)
        loads.push_back(loadSlow(i));
    // Queued at once behind them: its deadline runs from when it goes out, not from the queue.
    loads.push_back(loadFast());
    ASSERT_TRUE(test::waitUntil([&] { return slow.size() == 6; }));
    ASSERT_TRUE(test::waitUntil([&] { return failures == 6 && fast.has_value(); }, std::chrono::seconds(20)));
    EXPECT_EQ(fast->size(), QSize(8, 8));
    EXPECT_TRUE(loader.hasFailed(address(QStringLiteral("slow-0.png"))));
}

TEST_F(ImageLoaderTest, TheCacheStaysWithinItsBound) {
    test::FakeBackend pictures;
    for (int i = 0; i < 40; ++i)
        pictures.setAnswer(
            QStringLiteral("/p%1.png").arg(i),
            test::FakeAnswer::raw(200, "image/png", pngBytes({200, 200}, QColor::fromHsv(i * 9, 200, 200))));
    const qint64 bound = 1024 * 1024; // six pictures of 200 × 200 at four bytes a pixel
    loader.setCacheLimits(bound, bound);
    for (int i = 0; i < 40; ++i) {
        runTask(loader.load(ImageSource::web(pictures.rootUrl() + QStringLiteral("/p%1.png").arg(i))));
        EXPECT_LE(loader.cachedImageBytes(), bound);
    }
    EXPECT_GT(loader.cachedImageBytes(), bound / 2);
    // The newest are kept, the oldest went.
    EXPECT_FALSE(loader.cached(ImageSource::web(pictures.rootUrl() + "/p39.png")).isNull());
    EXPECT_TRUE(loader.cached(ImageSource::web(pictures.rootUrl() + "/p0.png")).isNull());
}

TEST_F(ImageLoaderTest, ShrinkToFitNeverGrowsAPicture) {
    struct Case {
        const char* path;
        QSize bound;
        QSize expected;
    } cases[] = {
        {"/a.png", {260, 520}, {100, 50}},   {"/a.png", {40, 40}, {40, 20}},
        {"/tall.png", {260, 520}, {1, 520}}, {"/icon.svg", {260, 520}, {10, 20}},
        {"/icon.svg", {5, 5}, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(runTask(loader.load(server.url(c.path), c.bound, kShrinkToFit)).size(), c.expected);
    }
}

TEST_F(ImageLoaderTest, PaintCodeAsksOnceAndNotAgainAfterAFailure) {
    QSignalSpy loaded(&loader, &ImageLoader::loaded);
    QSignalSpy failed(&loader, &ImageLoader::failed);
    EXPECT_TRUE(loader.cachedOrLoad(server.url("/a.png"), {20, 20}).isNull());
    EXPECT_TRUE(loader.cachedOrLoad(server.url("/a.png"), {20, 20}).isNull()); // joins the first
    ASSERT_TRUE(test::waitUntil([&] { return loaded.size() == 1; }));
    EXPECT_EQ(loader.cachedOrLoad(server.url("/a.png"), {20, 20}).size(), QSize(20, 10));
    EXPECT_EQ(server.hits("/a.png"), 1);

    EXPECT_TRUE(loader.cachedOrLoad(server.url("/missing.png")).isNull());
    ASSERT_TRUE(test::waitUntil([&] { return failed.size() == 1; }));
    EXPECT_TRUE(loader.hasFailed(server.url("/missing.png")));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(loader.cachedOrLoad(server.url("/missing.png")).isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(server.hits("/missing.png"), 1);
    EXPECT_TRUE(loader.hasFailed(ImageSource::web("file:///etc/passwd")));
    // An explicit load still tries again.
    EXPECT_THROW(runTask(loader.load(server.url("/missing.png"))), ImageLoadError);
    EXPECT_EQ(server.hits("/missing.png"), 2);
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

// A picture that arrives in two parts, the second only when the test says so; with or without its
// declared length.
class TwoPartPicture {
public:
    explicit TwoPartPicture(bool declareLength) : m_body(test::pngBytes({40, 40}, Qt::cyan)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, declareLength] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            ++m_connections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, declareLength] {
                socket->readAll();
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n";
                if (declareLength)
                    head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
                socket->write(head + "\r\n" + m_body.left(100));
                m_socket = socket;
            });
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/two.png").arg(m_server.serverPort());
    }
    qint64 size() const { return m_body.size(); }
    bool waiting() const { return !m_socket.isNull(); }
    int connections() const { return m_connections; }
    void finish() {
        m_socket->write(m_body.mid(100));
        m_socket->disconnectFromHost();
    }

private:
    QTcpServer m_server;
    QByteArray m_body;
    QPointer<QTcpSocket> m_socket;
    int m_connections = 0;
};

TEST_F(ImageLoaderTest, ProgressIsReportedPerAddressToJoinedLoadsToo) {
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "declared length" : "no length");
        loader.clear();
        TwoPartPicture picture(declared);
        QList<std::pair<qint64, qint64>> seen;
        const QMetaObject::Connection watch = QObject::connect(
            &loader, &ImageLoader::progress, [&](const QString& source, qint64 got, qint64 of) {
                if (source == picture.address())
                    seen.append({got, of});
            });
        std::optional<QImage> small, natural;
        auto loadInto = [&](std::optional<QImage>& out, QSize size) -> QCoro::Task<> {
            out = co_await loader.load(ImageSource::web(picture.address()), size);
        };
        auto a = loadInto(small, {20, 20});
        auto b = loadInto(natural, {});
        ASSERT_TRUE(test::waitUntil([&] { return picture.waiting() && !seen.isEmpty(); }));
        const qint64 expected = declared ? picture.size() : -1;
        EXPECT_EQ(seen.last(), std::make_pair(qint64(100), expected));
        picture.finish();
        ASSERT_TRUE(test::waitUntil([&] { return small && natural; }));
        EXPECT_EQ(seen.last(), std::make_pair(picture.size(), expected));
        EXPECT_EQ(natural->size(), QSize(40, 40));
        EXPECT_EQ(picture.connections(), 1);
        QObject::disconnect(watch);
    }
}
