#include "demo_media.h"
#include "dev_backend.h"
#include "dev_backend_program.h"
#include "dev_routes.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

struct Answer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

class DemoMediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerUserRoutes(backend);
        registerAccountRoutes(backend);
        registerChannelRoutes(backend);
        registerMediaRoutes(backend);
        ASSERT_NE(backend.listen(0, 0), 0);
    }

    Answer get(const QString& address, const QString& token = {}) {
        QNetworkRequest request{QUrl(address)};
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply = network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(reply->isFinished()) << address.toStdString();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
        reply->deleteLater();
        return answer;
    }
    QString media(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1/dev/media/%2").arg(backend.httpPort()).arg(path);
    }
    static QImage read(const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        return reader.read();
    }

    DevBackend backend;
    QNetworkAccessManager network;
};

TEST_F(DemoMediaTest, EveryKindAnswersAPictureOfItsSizeExceptTheBrokenBytes) {
    for (const DemoMediaKind& kind : demoMediaKinds()) {
        const QString path =
            QStringLiteral("%1/demo-7.%2").arg(QLatin1String(kind.kind), QLatin1String(kind.extension));
        SCOPED_TRACE(path.toStdString());
        const Answer answer = get(media(path));
        ASSERT_EQ(answer.status, 200);
        EXPECT_TRUE(answer.contentType.startsWith("image/"));
        const QImage image = read(answer.body);
        if (QLatin1String(kind.kind) == QLatin1String("broken")) {
            EXPECT_TRUE(image.isNull());
            continue;
        }
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), kind.size);
        // The same name draws the same picture.
        EXPECT_EQ(get(media(path)).body, answer.body);
    }
    EXPECT_NE(get(media("avatar/a.png")).body, get(media("avatar/b.png")).body);
}

// Hashes of texts differ from one process to the next; the pictures must not (the bytes may: an
// SVG notes the default font of the process that wrote it).
TEST_F(DemoMediaTest, AnotherRunOfTheBackendDrawsTheSamePictures) {
    const test::DevBackendProgram other;
    ASSERT_NE(other.port(), 0);
    for (const char* path : {"avatar/10001.png", "server-icon/20001.png", "drawing/x.svg"}) {
        SCOPED_TRACE(path);
        const Answer theirs = get(
            QStringLiteral("http://127.0.0.1:%1/dev/media/%2").arg(other.port()).arg(QLatin1String(path)));
        EXPECT_EQ(theirs.status, 200);
        const QImage picture = read(theirs.body);
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture, read(get(media(QLatin1String(path))).body));
    }
}

// A negative font size in an SVG makes every reader warn once per group while it parses.
TEST_F(DemoMediaTest, SvgPicturesCarryNoNegativeFontSize) {
    for (const char* path : {"avatar/10001.svg", "drawing/x.svg"}) {
        SCOPED_TRACE(path);
        const Answer answer = get(media(QLatin1String(path)));
        ASSERT_EQ(answer.status, 200);
        EXPECT_FALSE(answer.body.contains("font-size=\"-"));
    }
}

TEST_F(DemoMediaTest, AnUnknownKindOrNameAnswers404) {
    for (const char* path : {"poster/x.png", "avatar/x.gif", "avatar/.png", "avatar/x", "photo-large/x.png",
                             "account/avatar/10001.png"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(get(media(QString::fromLatin1(path))).status, 404);
    }
}

TEST_F(DemoMediaTest, SeededRecordsPointAtTheGenerator) {
    const QString token = backend.issueToken(DevBackend::demoUserId());
    const QString api = QStringLiteral("http://127.0.0.1:%1/api").arg(backend.httpPort());
    const Json user = parseJson(get(api + "/user/getInfo", token).body)["body"];
    const Json servers = parseJson(get(api + "/channel/getChannelList", token).body)["body"];
    ASSERT_TRUE(servers.is_array());
    const QStringList addresses{toQString(user["headPortrait"]), toQString(user["background"]),
                                toQString(servers[0]["icon"])};
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_TRUE(address.startsWith(media(QString())));
        const Answer answer = get(address);
        ASSERT_EQ(answer.status, 200);
        EXPECT_FALSE(read(answer.body).isNull());
    }
}

} // namespace
} // namespace orvo::dev
