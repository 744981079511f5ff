// The demo catalogue as the client reads it: the client's own API client against the backend in
// this process.
#include "api/game/game_class_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/link_opener.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

class DemoCatalogueTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerGameRoutes(b); }
};

TEST_F(DemoCatalogueTest, EveryListReadsAndTheSearchFindsByTitleOrClass) {
    GameClassApi games(*api);
    EXPECT_EQ(test::runTask(games.getGameClasses()).size(), 6);
    const QList<HotGame> hot = test::runTask(games.getHotGames());
    EXPECT_EQ(hot.size(), 12);
    const auto lanGame = std::find_if(hot.begin(), hot.end(), [](const HotGame& g) { return g.id == "1"; });
    ASSERT_NE(lanGame, hot.end());
    for (const HotGame& g : hot) {
        SCOPED_TRACE(g.title.toStdString());
        EXPECT_GT(g.hot, 0); // also those sent as text
        EXPECT_TRUE(
            g.icon.startsWith(QStringLiteral("http://127.0.0.1:%1/dev/media/").arg(backend.httpPort())));
    }
    const QList<HotGame> found = test::runTask(games.searchGameList(std::nullopt, QStringLiteral("饥荒")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].id, "2");
    EXPECT_EQ(test::runTask(games.searchGameList(QStringLiteral("13"), std::nullopt)).size(), 3);
    EXPECT_TRUE(test::runTask(games.searchGameList(QStringLiteral("16"), std::nullopt)).isEmpty());
    EXPECT_EQ(test::runTask(games.searchGameList()).size(), 12);
    EXPECT_EQ(test::runTask(games.getRecentlyPlayedGames()).size(), 4);
}

TEST_F(DemoCatalogueTest, NoticesHoldEachKindAndTheLinkLeadsToAPageOfTheBackend) {
    GameClassApi games(*api);
    const QList<GameNotice> notices = test::runTask(games.getGameNotices());
    QStringList types;
    QString link;
    for (const GameNotice& n : notices) {
        types << n.type;
        if (n.type == u"link")
            link = n.content;
    }
    EXPECT_TRUE(types.contains("textarea"));
    EXPECT_TRUE(types.contains("link"));
    EXPECT_GE(types.size(), 3);
    ASSERT_TRUE(LinkOpener::isOpenableLink(link));
    EXPECT_EQ(QUrl(link).host(), "127.0.0.1");

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(link)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(reply->readAll().contains("<h1>"));
    reply->deleteLater();
}

} // namespace
} // namespace orvo::dev
