// The hosted-server fake that the development backend and the page tests share: its path rule,
// its line-preserving configuration writer, its file operations and its mounting on FakeBackend.
#include "demo_hosting.h"
#include "fake_hosting.h"
#include "fake_path.h"
#include "key_value_file.h"
#include "support/fake_backend.h"
#include "support/manual_clock.h"
#include "support/png_bytes.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::dev;
using namespace std::chrono_literals;

namespace {

TEST(FakePathRule, EscapesAreRefusedAndPlainPathsAccepted) {
    const QString refused[] = {
        "/../x",
        "/a/../../x",
        "/a/..",
        "a",
        "a/b",
        "",
        "/a//b",
        "//",
        "/a/./b",
        "/.",
        QString::fromLatin1("/a\0b", 4),
        QStringLiteral("/") + QString(256, 'n'),
    };
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(fakePath(path));
    }
    struct Accepted {
        const char* path;
        QStringList segments;
        bool folder;
    } accepted[] = {{"/", {}, true},
                    {"/a/", {"a"}, true},
                    {"/a/b.txt", {"a", "b.txt"}, false},
                    {"/世界/..a", {"世界", "..a"}, false}};
    for (const Accepted& a : accepted) {
        SCOPED_TRACE(a.path);
        const auto path = fakePath(QString::fromUtf8(a.path));
        ASSERT_TRUE(path);
        EXPECT_EQ(path->segments, a.segments);
        EXPECT_EQ(path->folder, a.folder);
    }
    for (const char* name : {"..", ".", "", "a/b", "/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isFakeName(QString::fromLatin1(name)));
    }
    EXPECT_FALSE(isFakeName(QString::fromLatin1("a\0", 2)));
    EXPECT_TRUE(isFakeName(QStringLiteral("server.properties")));
}

TEST(KeyValueFileWriter, ChangesOnlyTheValueAndKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"value among comments and blank lines",
         "#Minecraft server properties\n\n; note\nmotd=A Server\npvp=true\n", "", "motd", "生存",
         "#Minecraft server properties\n\n; note\nmotd=生存\npvp=true\n"},
        {"CRLF endings", "a=1\r\nb=2\r\n", "", "b", "3", "a=1\r\nb=3\r\n"},
        {"no final newline", "a=1\nb=2", "", "b", "20", "a=1\nb=20"},
        {"spacing around the separator", "[NETWORK]\ncluster_name = 旧名字   \ntick_rate=15\n", "NETWORK",
         "cluster_name", "新名字", "[NETWORK]\ncluster_name = 新名字   \ntick_rate=15\n"},
        {"empty value", "[NETWORK]\ncluster_password =\n", "NETWORK", "cluster_password", "x",
         "[NETWORK]\ncluster_password =x\n"},
        {"the same key in two sections", "[Master]\nserver_port = 11000\n[Caves]\nserver_port = 11001\n",
         "Caves", "server_port", "11002", "[Master]\nserver_port = 11000\n[Caves]\nserver_port = 11002\n"},
        {"a key named twice: the last counts", "a=1\na=2\n", "", "a", "3", "a=1\na=3\n"},
        {"missing key goes to the end of its section",
         "[GAMEPLAY]\nmax_players = 6\n\n[NETWORK]\n# c\ntick_rate = 15\n", "GAMEPLAY", "pvp", "true",
         "[GAMEPLAY]\nmax_players = 6\npvp = true\n\n[NETWORK]\n# c\ntick_rate = 15\n"},
        {"missing key before the first header", "# top\n[A]\nx=1\n", "", "y", "2", "# top\ny=2\n[A]\nx=1\n"},
        {"missing key at the end, CRLF and no final newline", "a=1\r\nb=2", "", "c", "3",
         "a=1\r\nb=2\r\nc=3"},
        {"missing section", "a=1\n", "SHARD", "is_master", "true", "a=1\n[SHARD]\nis_master=true\n"},
        {"empty file", "", "", "eula", "true", "eula=true\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyValueFile file(QByteArray(c.before));
        file.set(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(file.text(), QByteArray(c.after));
        EXPECT_EQ(file.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.value));
    }

    const KeyValueFile read(QByteArrayLiteral("top = 1\n[A]\n; k = no\nk =  v w  \nk2=a=b\n"));
    EXPECT_EQ(read.value("", "top"), QStringLiteral("1"));
    EXPECT_EQ(read.value("A", "k"), QStringLiteral("v w"));
    EXPECT_EQ(read.value("A", "k2"), QStringLiteral("a=b"));
    EXPECT_FALSE(read.value("A", "top"));
    EXPECT_FALSE(read.value("B", "k"));

    // Nothing set may add lines of its own.
    KeyValueFile guarded(QByteArrayLiteral("a=1\n"));
    EXPECT_THROW(guarded.set("", "a", "1\nop=me"), std::invalid_argument);
    EXPECT_THROW(guarded.set("", "x=y", "1"), std::invalid_argument);
    EXPECT_THROW(guarded.set("", "[S]", "1"), std::invalid_argument);
    EXPECT_THROW(guarded.set("S]\n[T", "a", "1"), std::invalid_argument);
    EXPECT_EQ(guarded.text(), QByteArray("a=1\n"));
}

class FakeFileTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.seedFile("/b.txt", "bee", seeded);
        tree.seedFile("/A.txt", "ay", seeded);
        tree.seedFolder("/a/", seeded);
        tree.seedFile("/C/c.txt", "see", seeded);
        tree.seedFile(
            "/C/big.bin", 5'000'000, [] { return QByteArray(5'000'000, 'x'); }, seeded);
        clock.advance(1h);
    }
    QStringList names(const QString& folder) const {
        QStringList out;
        for (const FakeEntry& e : tree.list(folder))
            out << e.name + (e.folder ? "/" : "");
        return out;
    }
    // The operation is refused with a message naming `path`, and the tree is as before.
    template <class Operation> void expectRefused(Operation operation, const QString& path) {
        const QStringList before = names("/") + names("/C/");
        try {
            operation();
            ADD_FAILURE() << "not refused";
        } catch (const FakeTreeError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
        EXPECT_EQ(names("/") + names("/C/"), before);
    }

    test::ManualClock clock;
    const QDateTime seeded = clock.now().addDays(-3);
    FakeFileTree tree{clock};
};

TEST_F(FakeFileTreeTest, ListsFoldersFirstThenNames) {
    EXPECT_EQ(names("/"), QStringList({"C/", "a/", "A.txt", "b.txt"}));
    EXPECT_EQ(names("/C"), names("/C/"));
    const auto entries = tree.list("/C/");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "big.bin");
    EXPECT_EQ(entries[0].size, 5'000'000);
    EXPECT_EQ(entries[0].modified, seeded);
    EXPECT_EQ(tree.read("/C/big.bin").size(), 5'000'000);
    EXPECT_EQ(tree.fileCount(), 4);
    EXPECT_EQ(tree.totalSize(), 5'000'000 + 3 + 2 + 3);
    EXPECT_TRUE(tree.list("/a/").empty());
}

TEST_F(FakeFileTreeTest, RefusalsNameTheOffendingPathAndChangeNothing) {
    expectRefused([&] { tree.remove("/", {"b.txt", "missing"}); }, "/missing");
    expectRefused([&] { tree.remove("/", {"b.txt", ".."}); }, "/..");
    expectRefused([&] { tree.move({{"/b.txt", "/A.txt"}}); }, "/A.txt");
    // The first move is undone with the tree when the second one fails.
    expectRefused([&] { tree.move({{"/b.txt", "/a/b.txt"}, {"/A.txt", "/nowhere/A.txt"}}); }, "/nowhere/");
    expectRefused([&] { tree.move({{"/C/", "/C/inner/C"}}); }, "/C/inner/C");
    expectRefused([&] { tree.move({{"/", "/x"}}); }, "/");
    expectRefused([&] { tree.copy("/C/", "/C/copy"); }, "/C/copy");
    expectRefused([&] { tree.copy("/b.txt", "/a/../x"); }, "/a/../x");
    expectRefused([&] { tree.write("/../etc/passwd", "x"); }, "/../etc/passwd");
    expectRefused([&] { tree.write("/C/", "x"); }, "/C/");
    expectRefused([&] { tree.write("/missing/x.txt", "x"); }, "/missing/");
    expectRefused([&] { tree.write("/b.txt/x", "x"); }, "/b.txt/");
    expectRefused([&] { tree.createFolder("/a/"); }, "/a/");
    expectRefused([&] { tree.write("/huge.bin", QByteArray(FakeFileTree::kMaxFileBytes + 1, 'x')); },
                  "/huge.bin");
    EXPECT_THROW(tree.read("/C/"), FakeTreeError);
    EXPECT_THROW(tree.read("/b.txt/"), FakeTreeError);
    EXPECT_THROW(tree.list("/b.txt"), FakeTreeError);
}

TEST_F(FakeFileTreeTest, OperationsApplyWithTheClocksTime) {
    tree.write("/b.txt", "changed");
    tree.write("/a/new.txt", "new");
    tree.copy("/C/", "/a/C2/");
    tree.move({{"/A.txt", "/a/A.txt"}, {"/a/A.txt", "/a/renamed.txt"}});
    tree.remove("/", {"b.txt", "b.txt"});
    tree.createFolder("/empty/");

    const QDateTime now = clock.now();
    EXPECT_EQ(names("/"), QStringList({"C/", "a/", "empty/"}));
    EXPECT_EQ(names("/a/"), QStringList({"C2/", "new.txt", "renamed.txt"}));
    EXPECT_EQ(names("/a/C2/"), names("/C/"));
    EXPECT_EQ(tree.read("/a/C2/c.txt"), "see");
    EXPECT_EQ(tree.read("/a/C2/big.bin").size(), 5'000'000);
    for (const FakeEntry& e : tree.list("/a/")) {
        SCOPED_TRACE(e.name.toStdString());
        // A moved file keeps its time; written and copied ones have the clock's.
        EXPECT_EQ(e.modified, e.name == "renamed.txt" ? seeded : now);
    }
    for (const FakeEntry& e : tree.list("/a/C2/"))
        EXPECT_EQ(e.modified, now);
    for (const FakeEntry& e : tree.list("/C/"))
        EXPECT_EQ(e.modified, seeded);
    EXPECT_EQ(tree.list("/").front().modified, seeded); // "/C/" itself did not change
}

class FakeHostingBackendTest : public ::testing::Test {
protected:
    struct Answer {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };

    void SetUp() override {
        addDemoServers(hosting, [] { return test::pngBytes(QSize(4, 4), Qt::red); });
        hosting.addApiRoute("GET", "/servers/files/:serverId/count", [this](const DevRequest& r) {
            const QString id = r.params.value("serverId");
            FakeFileTree* tree = hosting.tree(id);
            if (!tree)
                return fail(404, "没有这台服务器: " + id);
            return ok(Json{{"serverId", id},
                           {"files", tree->fileCount()},
                           {"banner", FakeHosting::storageUrl(r, id, "/banner.png")}});
        });
        test::mountHosting(backend, hosting);
    }

    Answer send(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
        QNetworkRequest request{QUrl(backend.rootUrl() + path)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = method == "GET" ? network.get(request) : network.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(reply->isFinished()) << path.toStdString();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
        reply->deleteLater();
        return answer;
    }

    test::ManualClock clock;
    FakeHosting hosting{clock};
    test::FakeBackend backend;
    QNetworkAccessManager network;
};

TEST_F(FakeHostingBackendTest, PatternRoutesAnswerAsTheDevelopmentBackend) {
    const int files = hosting.tree("srv-1001")->fileCount();
    const Answer counted = send("GET", "/api/servers/files/srv-1001/count");
    EXPECT_EQ(counted.status, 200);
    const QString banner = backend.rootUrl() + "/dev/hosting/srv-1001/%2Fbanner.png";
    EXPECT_EQ(counted.body, ok(Json{{"serverId", "srv-1001"}, {"files", files}, {"banner", banner}}).body);
    EXPECT_GT(files, 10'000);
    EXPECT_EQ(send("GET", banner.mid(backend.rootUrl().size())).body, test::pngBytes(QSize(4, 4), Qt::red));

    // An encoded "/" stays inside its parameter.
    const Answer encoded = send("GET", "/api/servers/files/srv%2F1001/count");
    EXPECT_EQ(encoded.body, fail(404, "没有这台服务器: srv/1001").body);
    EXPECT_EQ(send("GET", "/api/servers/files/srv-1001/x/count").status, 404);
    EXPECT_EQ(backend.count("/servers/files/srv-1001/count"), 1); // the request log still sees it
}

TEST_F(FakeHostingBackendTest, StorageServesTheTreesBytesAndResetRestoresTheSeed) {
    const Answer properties = send("GET", "/dev/hosting/srv-1001/%2Fserver.properties");
    EXPECT_EQ(properties.status, 200);
    EXPECT_TRUE(properties.contentType.startsWith("text/plain"));
    const KeyValueFile seeded(properties.body);
    EXPECT_EQ(seeded.value("", "server-port"), QStringLiteral("25565"));

    const Answer banner = send("GET", "/dev/hosting/srv-1001/%2Fbanner.png");
    EXPECT_EQ(banner.contentType, "image/png");
    EXPECT_EQ(banner.body, test::pngBytes(QSize(4, 4), Qt::red));
    EXPECT_EQ(send("GET", "/dev/hosting/srv-1001/%2Fworld%2Fregion%2Fr.0.0.mca").status, 200);
    const KeyValueFile cluster(send("GET", "/dev/hosting/srv-1005/"
                                           "%2FDoNotStarveTogether%2Fconfig%2Fserver%2Fcluster.ini")
                                   .body);
    EXPECT_EQ(cluster.value("SHARD", "master_port"), QStringLiteral("10888"));

    // Refused by the fake itself (its message), not for want of a route.
    struct Refused {
        const char* path;
        QString message;
    } refusals[] = {{"/dev/hosting/srv-1001/%2F..%2Fserver.properties", "路径无效: /../server.properties"},
                    {"/dev/hosting/srv-1001/server.properties", "路径无效: server.properties"},
                    {"/dev/hosting/srv-1001/%2Fworld%2F", "不是文件: /world/"},
                    {"/dev/hosting/srv-1001/%2Fnone.txt", "文件不存在: /none.txt"},
                    {"/dev/hosting/srv-9/%2Fserver.properties", "没有这台服务器: srv-9"}};
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.path);
        const Answer refused = send("GET", r.path);
        EXPECT_EQ(refused.status, 404);
        EXPECT_EQ(QString::fromUtf8(refused.body), r.message);
    }

    FakeFileTree& tree = *hosting.tree("srv-1001");
    KeyValueFile changed(tree.read("/server.properties"));
    changed.set("", "server-port", "25570");
    tree.write("/server.properties", changed.text());
    tree.remove("/", {"eula.txt"});
    hosting.tree("srv-1002")->createFolder("/new/");

    const Answer one = send("POST", "/dev/hosting/reset", R"({"serverId":"srv-1001"})");
    EXPECT_EQ(one.body, ok(Json{{"reset", Json::array({"srv-1001"})}}).body);
    EXPECT_EQ(send("GET", "/dev/hosting/srv-1001/%2Fserver.properties").body, properties.body);
    EXPECT_EQ(send("GET", "/dev/hosting/srv-1001/%2Feula.txt").status, 200);
    EXPECT_EQ(hosting.tree("srv-1002")->list("/").size(), 1u);

    EXPECT_EQ(send("POST", "/dev/hosting/reset", R"({"serverId":"srv-9"})").body,
              fail(404, "没有这台服务器: srv-9").body);
    const Answer all = send("POST", "/dev/hosting/reset");
    EXPECT_EQ(all.body, ok(Json{{"reset", Json::array({"srv-1001", "srv-1002", "srv-1003", "srv-1004",
                                                       "srv-1005", "srv-1006"})}})
                            .body);
    EXPECT_TRUE(hosting.tree("srv-1002")->list("/").empty());
}

} // namespace
