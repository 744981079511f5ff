// The hosted servers' file trees as the development backend mounts them: one tree for each server
// it lists, the storage host and the reset control.
#include "api/cloud_server/servers_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "models/cloud_server/cloud_server.h"

#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace orvo::dev {
namespace {

class HostingRoutesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        registerCloudServerRoutes(b);
        startLines = registerHostingRoutes(b);
    }

    QByteArray send(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
        QNetworkRequest request{
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(backend.httpPort()).arg(path))};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = method == "GET" ? network.get(request) : network.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(reply->isFinished()) << path.toStdString();
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return bytes;
    }

    QStringList startLines;
    QNetworkAccessManager network;
};

TEST_F(HostingRoutesTest, EveryListedServerHasATreeAndTheBannerIsADemoPicture) {
    const auto servers = test::runTask(ServersApi(*api).getMyServers());
    ASSERT_EQ(startLines.size(), qsizetype(servers.size()));
    for (const auto& s : servers) {
        SCOPED_TRACE(s->id.toStdString());
        const Json answer =
            parseJson(send("POST", "/dev/hosting/reset", dumpJson(Json{{"serverId", s->id}})));
        EXPECT_EQ(readInt(answer, "status"), 200);
    }
    EXPECT_TRUE(startLines.front().startsWith("orvo-dev-backend: hosted server srv-1001: "));
    EXPECT_TRUE(startLines.front().contains(" files, ")) << startLines.front().toStdString();

    const QImage banner = QImage::fromData(send("GET", "/dev/hosting/srv-1001/%2Fbanner.png"));
    EXPECT_EQ(banner.size(), QSize(960, 320));
}

} // namespace
} // namespace orvo::dev
