// The demo servers as the client's servers client reads them from the backend in this process.
#include "api/cloud_server/servers_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "models/cloud_server/cloud_server.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

namespace orvo::dev {
namespace {

class DemoServersTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerCloudServerRoutes(b); }
};

TEST_F(DemoServersTest, TheSixServersReadWithTheirCases) {
    const auto servers = test::runTask(ServersApi(*api).getMyServers());
    ASSERT_EQ(servers.size(), 6);
    QSet<QString> ids;
    int expired = 0, installing = 0, withImages = 0, dedicated = 0, withoutBackups = 0;
    for (const auto& s : servers) {
        SCOPED_TRACE(s->toString().toStdString());
        ids.insert(s->id);
        EXPECT_GT(s->memory, 0);
        EXPECT_GT(s->disk, 0);
        EXPECT_GT(s->cpu, 0);
        EXPECT_FALSE(s->addrPort.isEmpty());
        EXPECT_TRUE(s->nest.image.startsWith("http://127.0.0.1:")) << s->nest.image.toStdString();
        EXPECT_FALSE(s->node.memoryMax.isEmpty());
        ASSERT_TRUE(s->egg);
        expired += s->state == u"expire" && s->expireDay < 0;
        installing += s->installStatus == QStringLiteral("installing");
        withImages += s->egg->dockerImages && s->egg->dockerImages->size() == 3;
        dedicated += s->egg->id == 18 && s->egg->modType == QStringLiteral("steam");
        withoutBackups += s->backupLimit == 0 && s->databaseLimit == 0;
    }
    EXPECT_EQ(ids.size(), 6);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(installing, 1);
    EXPECT_EQ(withImages, 1);
    EXPECT_EQ(dedicated, 1);
    EXPECT_EQ(withoutBackups, 1);
    EXPECT_EQ(servers.at(0)->egg->dockerImages->at(0).first, "Java 21");
}

class EmptyPanelTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        b.setFlags({QStringLiteral("--no-cloud-servers")});
        registerCloudServerRoutes(b);
        registerDocsRoutes(b);
    }

    // Status and body of a GET below the backend's root.
    std::pair<int, QString> get(const QString& path) {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(backend.httpPort()) + path)));
        test::runTask([](QNetworkReply* r) -> QCoro::Task<> { co_await r; }(reply));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString body = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        return {status, body};
    }
};

TEST_F(EmptyPanelTest, NoServersAndTheDocumentationPagesTheClientOpens) {
    EXPECT_TRUE(test::runTask(ServersApi(*api).getMyServers()).isEmpty());
    const auto [status, page] = get(QStringLiteral("/dev/docs/post/10"));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(page.contains(QStringLiteral("云服开服教程")));
    EXPECT_EQ(get(QStringLiteral("/dev/docs/post/999")).first, 200); // any number
    EXPECT_EQ(get(QStringLiteral("/dev/docs/post/abc")).first, 404);
}

} // namespace
} // namespace orvo::dev
