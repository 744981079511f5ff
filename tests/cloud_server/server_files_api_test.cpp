// The file endpoints of the servers API against the fake backend with the hosted servers' fake
// mounted: request shapes, the listing as the fake serves it, and what fails a listing.
#include "api/cloud_server/servers_api.h"
#include "demo_hosting.h"
#include "fake_hosting.h"
#include "models/cloud_server/file_item.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "support/fake_backend.h"
#include "support/manual_clock.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvo;
using namespace orvo::test;

namespace {

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

class ServerFilesApiTest : public ::testing::Test {
protected:
    ServerFilesApiTest() : api(provideApiServices(ctx.context(), backend)) {
        dev::addDemoServers(hosting, [] { return pngBytes(QSize(4, 4), Qt::red); });
        mountHosting(backend, hosting);
    }

    ServersApi servers() { return ServersApi(api); }

    TestContext ctx;
    FakeBackend backend;
    ApiService& api;
    ManualClock clock;
    dev::FakeHosting hosting{clock};
};

struct EndpointCase {
    const char* name;
    std::function<QCoro::Task<>(ServersApi)> call;
    const char* method;
    const char* rawPath; // below "/api", as sent
    const char* payload; // the body of a POST, the decoded query of a GET
};

TEST_F(ServerFilesApiTest, RequestShapes) {
    const EndpointCase cases[] = {
        {"listing", [](ServersApi s) { return ignore(s.getFilesList("srv-1001", "/world/")); }, "GET",
         "/servers/files/getFilesList", "serverId=srv-1001&path=/world/"},
        {"rename in place",
         [](ServersApi s) {
             return s.moveFiles("s1", "/a/", {{"old.txt", "new.txt"}});
         },
         "POST", "/servers/files/renameFile",
         R"({"serverId":"s1","path":"/a/","files":[{"from":"old.txt","to":"new.txt"}]})"},
        {"two moves into a sub-folder",
         [](ServersApi s) {
             return s.moveFiles("s1", "/a/", {{"x", "sub/x"}, {"y", "sub/y"}});
         },
         "POST", "/servers/files/renameFile",
         R"({"serverId":"s1","path":"/a/","files":[{"from":"x","to":"sub/x"},{"from":"y","to":"sub/y"}]})"},
        {"a move two levels up",
         [](ServersApi s) {
             return s.moveFiles("s1", "/a/b/", {{"x", "../../x"}});
         },
         "POST", "/servers/files/renameFile",
         R"({"serverId":"s1","path":"/a/b/","files":[{"from":"x","to":"../../x"}]})"},
        {"copy", [](ServersApi s) { return s.copyFile("s1", "/a/x.txt"); }, "POST", "/servers/files/copy",
         R"({"serverId":"s1","file":"/a/x.txt"})"},
        {"delete",
         [](ServersApi s) {
             return s.deleteFiles("s1", "/a/", {"x", "y/"});
         },
         "POST", "/servers/files/deleteFile", R"({"serverId":"s1","path":"/a/","files":["x","y/"]})"},
        {"save", [](ServersApi s) { return s.saveFile("s1", "/a/x.txt", "第一行\n"); }, "POST",
         "/servers/files/saveFile", R"({"serverId":"s1","file":"/a/x.txt","content":"第一行\n"})"},
        {"create folder", [](ServersApi s) { return s.createFolder("s1", "/a/", "新建"); }, "POST",
         "/servers/files/createFolder", R"({"serverId":"s1","path":"/a/","folderName":"新建"})"},
        {"compress", [](ServersApi s) { return s.compressFiles("s1", "/a/", {"x"}); }, "POST",
         "/servers/files/compress", R"({"serverId":"s1","path":"/a/","files":["x"]})"},
        {"decompress", [](ServersApi s) { return s.decompressFile("s1", "/a/", "w.zip"); }, "POST",
         "/servers/files/decompress", R"({"serverId":"s1","path":"/a/","file":"w.zip"})"},
        {"preview", [](ServersApi s) { return ignore(s.previewFile("s1", "/a/x.txt")); }, "GET",
         "/servers/files/previewFile", "serverId=s1&file=/a/x.txt"},
        {"download", [](ServersApi s) { return ignore(s.getDownloadFileUrl("s1", "/a/x.txt")); }, "GET",
         "/servers/files/download", "serverId=s1&file=/a/x.txt"},
        {"upload address, the id as one segment",
         [](ServersApi s) { return ignore(s.getUploadFileUrl("s/1 ?")); }, "GET",
         "/servers/files/getUploadFile/s%2F1%20%3F", ""},
    };
    for (const EndpointCase& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.clearScripts();
        if (QByteArray(c.rawPath) != "/servers/files/getFilesList")
            backend.setAnswer(QUrl::fromPercentEncoding(QByteArray(c.rawPath)), FakeAnswer::ok("text"));
        runTask(c.call(servers()));
        ASSERT_EQ(backend.requests().size(), 1u);
        const FakeRequest& r = backend.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.rawPath, QStringLiteral("/api") + QString::fromUtf8(c.rawPath));
        if (r.method == "POST")
            EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.payload));
        else
            EXPECT_EQ(r.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.payload));
    }
    EXPECT_TRUE(ctx.toasts().all().empty());
    EXPECT_THROW(servers().getUploadFileUrl(".."), std::invalid_argument);
}

TEST_F(ServerFilesApiTest, ListsTheFakesFolderInItsOrder) {
    const QList<ServerFile> root = runTask(servers().getFilesList("srv-1001", "/"));
    QStringList shown;
    for (const FileItem& item : fileItemsOf(root, "/"))
        shown << item.path + u' ' + fileTypeText(item.type);
    EXPECT_TRUE(shown.contains("/world/ FileType.folder"));
    EXPECT_TRUE(shown.contains("/server.properties FileType.properties"));
    EXPECT_TRUE(shown.contains("/server.jar FileType.jar"));
    EXPECT_TRUE(shown.contains("/README.pdf FileType.pdf"));
    EXPECT_LT(shown.indexOf("/world/ FileType.folder"), shown.indexOf("/eula.txt FileType.text"));

    for (const ServerFile& file : root)
        if (file.basename == u"banner.png") {
            EXPECT_EQ(file.url, backend.rootUrl() + "/dev/hosting/srv-1001/%2Fbanner.png");
        } else if (file.basename == u"server.properties") {
            EXPECT_FALSE(file.url);
            EXPECT_EQ(file.extension, "properties");
        }
    EXPECT_EQ(runTask(servers().getFilesList("srv-1001", "/world/region/")).size(), 10'000);
    EXPECT_TRUE(runTask(servers().getFilesList("srv-1002", "/")).isEmpty());
}

TEST_F(ServerFilesApiTest, AFolderPathWithQueryCharactersArrivesUnchanged) {
    const QString folder = "/a &#+b/";
    hosting.tree("srv-1001")->seedFile(folder + "c&d.txt", "x", QDateTime::fromSecsSinceEpoch(1700000000));
    const QList<ServerFile> files = runTask(servers().getFilesList("srv-1001", folder));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(fileItemsOf(files, folder).front().path, "/a &#+b/c&d.txt");
    EXPECT_EQ(backend.last().queryValue("path"), folder);
}

TEST_F(ServerFilesApiTest, FailedListings) {
    // The fake's errors reach the caller as the envelope's message, shown as a toast.
    for (const auto& [server, folder] : {std::pair("srv-9", "/"), std::pair("srv-1001", "/missing/")}) {
        ctx.toasts().clear();
        EXPECT_THROW(runTask(servers().getFilesList(server, folder)), ApiException) << server;
        EXPECT_EQ(ctx.toasts().errors().size(), 1);
    }
    // A body that is no list of entries fails after the call, without a toast.
    ctx.toasts().clear();
    const std::optional<Json> bodies[] = {std::nullopt, Json(nullptr), Json::object(), Json("x"),
                                          parseJson(QByteArray(R"([{"basename":"a","file_size":"1"}])"))};
    for (const std::optional<Json>& body : bodies) {
        backend.enqueue("/servers/files/getFilesList", FakeAnswer::envelope(200, "ok", body));
        EXPECT_THROW(runTask(servers().getFilesList("srv-1001", "/")), JsonError);
    }
    EXPECT_TRUE(ctx.toasts().all().empty());
    backend.enqueue("/servers/files/getUploadFile/s1", FakeAnswer::ok(Json::object()));
    EXPECT_THROW(runTask(servers().getUploadFileUrl("s1")), JsonError);
}

} // namespace
