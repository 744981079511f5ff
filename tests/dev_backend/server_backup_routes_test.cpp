// The demo servers' backups and databases: seeded per plan, created within the limit, locked,
// deleted, downloaded through a signed address and restored with the daemon's two messages.
#include "api/cloud_server/servers_api.h"
#include "demo_client_fixture.h"
#include "dev_daemon.h"
#include "dev_routes.h"
#include "models/cloud_server/cloud_server.h"
#include "services/api_exception.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>

namespace orvo::dev {
namespace {

using namespace std::chrono_literals;

class DemoBackupsTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        registerCloudServerRoutes(b);
        registerServerBackupRoutes(b, daemon, 50ms);
    }

    QByteArray fetch(const QString& address, int* status) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return bytes;
    }

    DevDaemon daemon;
    QNetworkAccessManager network;
    const QString id = QStringLiteral("srv-1001");
};

template <class Call> QString failureOf(Call call) {
    try {
        test::runTask(call());
    } catch (const ApiException& e) {
        return e.message;
    }
    return QString();
}

TEST_F(DemoBackupsTest, ServersWithBackupsHaveTwoOrThreeOneLockedAndTheOneWithoutNone) {
    ServersApi servers(*api);
    for (const auto& server : test::runTask(servers.getMyServers())) {
        SCOPED_TRACE(server->id.toStdString());
        const QList<ServerBackup> backups = test::runTask(servers.getBackups(server->id));
        if (server->backupLimit == 0) {
            EXPECT_TRUE(backups.isEmpty());
            continue;
        }
        EXPECT_GE(backups.size(), 2);
        EXPECT_LE(backups.size(), 3);
        EXPECT_EQ(
            std::count_if(backups.begin(), backups.end(), [](const ServerBackup& b) { return b.isLocked; }),
            1);
    }
}

TEST_F(DemoBackupsTest, CreateLockAndDeleteWithinTheRules) {
    ServersApi servers(*api);
    const qsizetype seeded = test::runTask(servers.getBackups(id)).size();
    test::runTask(servers.createBackup(id, QStringLiteral("周末存档"), true, QStringLiteral("logs\ncache")));
    test::runTask(servers.createBackup(id, QStringLiteral("无忽略"), false, std::nullopt));
    QList<ServerBackup> backups = test::runTask(servers.getBackups(id));
    ASSERT_EQ(backups.size(), seeded + 2);
    const ServerBackup locked = backups[seeded];
    EXPECT_EQ(locked.name, "周末存档");
    EXPECT_TRUE(locked.isLocked);
    EXPECT_EQ(locked.ignoredFiles, (QStringList{"logs", "cache"}));
    EXPECT_FALSE(backups.last().isLocked);
    EXPECT_TRUE(backups.last().ignoredFiles.isEmpty());
    // srv-1001 keeps five.
    EXPECT_EQ(
        failureOf([&] { return servers.createBackup(id, QStringLiteral("第六个"), false, std::nullopt); }),
        "备份数量已达上限（5个），请删除旧备份或升级配置");

    EXPECT_FALSE(failureOf([&] { return servers.deleteBackup(id, locked.uuid); }).isEmpty());
    test::runTask(servers.toggleBackupLock(id, locked.uuid));
    test::runTask(servers.deleteBackup(id, locked.uuid));
    backups = test::runTask(servers.getBackups(id));
    EXPECT_EQ(backups.size(), seeded + 1);
    EXPECT_TRUE(std::none_of(backups.begin(), backups.end(),
                             [&](const ServerBackup& b) { return b.uuid == locked.uuid; }));
}

TEST_F(DemoBackupsTest, TheDownloadIsASignedAddressOfASmallZip) {
    ServersApi servers(*api);
    const ServerBackup backup = test::runTask(servers.getBackups(id)).first();
    const QString address = test::runTask(servers.getBackupDownloadUrl(id, backup.uuid));
    EXPECT_TRUE(
        address.startsWith(QStringLiteral("http://127.0.0.1:%1/dev/signed/").arg(backend.httpPort())));
    int status = 0;
    const QByteArray zip = fetch(address, &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(zip.startsWith("PK\x03\x04"));
    EXPECT_TRUE(zip.contains("PK\x05\x06")); // the end of the central directory
    EXPECT_TRUE(zip.contains("README.txt"));
    fetch(address + QStringLiteral("0"), &status); // a changed token
    EXPECT_EQ(status, 403);
}

TEST_F(DemoBackupsTest, ARestoreMakesTheDaemonReportRestoringAndThenCompleted) {
    ASSERT_TRUE(daemon.listen(0));
    const std::optional<Json> info = daemon.connectionInfo(id);
    ASSERT_TRUE(info);
    QWebSocket socket;
    QStringList events;
    QStringList messages;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const Json frame = parseJson(text);
        events << readString(frame, "event");
        if (events.last() == u"daemon message")
            messages << QString::fromStdString(frame["args"][0].get<std::string>());
    });
    socket.open(QUrl(readString(*info, "socket")));
    ASSERT_TRUE(test::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.sendTextMessage(
        dumpJsonText(Json{{"event", "auth"}, {"args", Json::array({readString(*info, "token")})}}));
    ASSERT_TRUE(test::waitUntil([&] { return events.contains(QStringLiteral("auth success")); }));

    ServersApi servers(*api);
    const ServerBackup backup = test::runTask(servers.getBackups(id)).first();
    test::runTask(servers.restoreBackup(id, backup.uuid, true));
    EXPECT_FALSE(failureOf([&] { return servers.restoreBackup(id, backup.uuid, false); }).isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return events.contains(QStringLiteral("backup restore completed")); }));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("(restoring)")));
    EXPECT_LT(events.indexOf(QStringLiteral("daemon message")),
              events.indexOf(QStringLiteral("backup restore completed")));
}

TEST_F(DemoBackupsTest, DatabasesHaveGeneratedCredentialsAndANewPasswordOnReset) {
    ServersApi servers(*api);
    const QList<ServerDatabase> seeded = test::runTask(servers.getDatabases(id));
    ASSERT_EQ(seeded.size(), 1);
    ASSERT_TRUE(seeded.first().password);
    EXPECT_FALSE(seeded.first().username.isEmpty());
    EXPECT_TRUE(test::runTask(servers.getDatabases(QStringLiteral("srv-1006"))).isEmpty());

    const ServerDatabase created =
        test::runTask(servers.createDatabase(id, QStringLiteral("world2"), QStringLiteral("%")));
    EXPECT_EQ(created.name, "s1001_world2");
    ASSERT_TRUE(created.password);
    EXPECT_EQ(created.password->password.size(), 16);
    EXPECT_NE(created.username, seeded.first().username);
    EXPECT_FALSE(failureOf([&] {
                     return servers.createDatabase(id, QStringLiteral("third"), QStringLiteral("%"));
                 }).isEmpty()); // the limit is 2

    test::runTask(servers.resetDatabasePassword(id, created.id));
    QList<ServerDatabase> listed = test::runTask(servers.getDatabases(id));
    ASSERT_EQ(listed.size(), 2);
    EXPECT_NE(listed.last().password->password, created.password->password);
    test::runTask(servers.deleteDatabase(id, created.id));
    listed = test::runTask(servers.getDatabases(id));
    EXPECT_EQ(listed.size(), 1);
}

} // namespace
} // namespace orvo::dev
