// The development backend's signed addresses: good for one method and one resource until they
// expire on the backend's clock; anything else is refused with 403.
#include "dev_backend.h"
#include "support/manual_clock.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

using namespace std::chrono_literals;

struct Answer {
    int status = 0;
    QByteArray body;
};

class SignedAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.setClock(clock);
        ASSERT_NE(backend.listen(0, 0), 0);
    }

    QString issue(const QByteArray& method, const QString& resource, std::chrono::seconds lifetime) {
        DevRequest request;
        request.headers.insert("host", QByteArray("127.0.0.1:") + QByteArray::number(backend.httpPort()));
        return backend.signedAddresses().issue(
            request, method, resource, lifetime, [this](const DevRequest& r) {
                ++served;
                return raw(200, "application/octet-stream",
                           "bytes of " + r.params.value("resource").toUtf8());
            });
    }

    Answer send(const QByteArray& method, const QUrl& url) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        QNetworkReply* reply =
            method == "GET" ? network.get(request) : network.post(request, QByteArray("x"));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        reply->deleteLater();
        return answer;
    }

    test::ManualClock clock;
    DevBackend backend;
    QNetworkAccessManager network;
    int served = 0;
};

QUrl withQuery(QUrl url, const QString& key, const QString& value) {
    QUrlQuery query(url);
    query.removeQueryItem(key);
    query.addQueryItem(key, value);
    url.setQuery(query);
    return url;
}

TEST_F(SignedAddressTest, OnlyTheIssuedMethodPathAndTimeAreServed) {
    const QUrl address(issue("GET", QStringLiteral("u1.zip"), 60s));
    EXPECT_EQ(address.host(), "127.0.0.1");
    EXPECT_EQ(address.port(), backend.httpPort());
    EXPECT_EQ(address.path(), "/dev/signed/u1.zip");
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItemValue("expires").toLongLong(), clock.now().toSecsSinceEpoch() + 60);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(query.queryItemValue("token")).hasMatch());

    QUrl otherPath = address;
    otherPath.setPath(QStringLiteral("/dev/signed/u2.zip"));
    struct Case {
        const char* name;
        QByteArray method;
        QUrl url;
        int status;
    };
    const Case cases[] = {
        {"valid", "GET", address, 200},
        {"wrong token", "GET", withQuery(address, "token", QString(32, u'0')), 403},
        {"no token", "GET", withQuery(address, "token", QString()), 403},
        {"another method", "POST", address, 403},
        {"changed path", "GET", otherPath, 403},
        {"changed expiry", "GET",
         withQuery(address, "expires", QString::number(clock.now().toSecsSinceEpoch() + 999)), 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = send(c.method, c.url);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(answer.body, "bytes of u1.zip");
        }
    }
    EXPECT_EQ(served, 1);
    clock.advance(60s);
    EXPECT_EQ(send("GET", address).status, 200); // good through its last second
    clock.advance(1s);
    EXPECT_EQ(send("GET", address).status, 403);
    EXPECT_EQ(served, 2);
}

TEST_F(SignedAddressTest, AnUploadAddressTakesItsOwnMethodAndEachAddressItsOwnResource) {
    const QUrl upload(issue("POST", QStringLiteral("srv-1001 upload"), 600s));
    const QUrl download(issue("GET", QStringLiteral("a/b.zip"), 60s));
    EXPECT_EQ(upload.path(QUrl::FullyEncoded), "/dev/signed/srv-1001%20upload");
    EXPECT_EQ(download.path(QUrl::FullyEncoded), "/dev/signed/a%2Fb.zip");
    EXPECT_EQ(send("GET", upload).status, 403);
    EXPECT_EQ(send("POST", upload).status, 200);
    EXPECT_EQ(send("GET", download).body, "bytes of a/b.zip");
    clock.advance(120s);
    EXPECT_EQ(send("GET", download).status, 403);
    EXPECT_EQ(send("POST", upload).status, 200);
}

} // namespace
} // namespace orvo::dev
