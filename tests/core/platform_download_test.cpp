#include "foundation/safe_file_name.h"
#include "services/platform/cancel_token.h"
#include "services/platform/desktop/platform_service_desktop.h"
#include "services/platform/texts.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::platform_texts;

namespace {

// Serves a few files over plain HTTP on 127.0.0.1: a complete one, one without a length, a
// missing one, and one that stops after its first bytes.
class FileServer : public QObject {
public:
    FileServer() {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }
    QByteArray content = QByteArray(200000, 'z');
    bool stalled = false;

private:
    void answer(QTcpSocket* s) {
        const QByteArray request = s->readAll();
        const QByteArray path = request.split(' ').value(1);
        if (path == "/file.bin") {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(content.size()) +
                     "\r\nConnection: close\r\n\r\n" + content);
            s->disconnectFromHost();
        } else if (path == "/nolength") {
            s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nshort body");
            s->disconnectFromHost();
        } else if (path == "/stall") {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'a'));
            stalled = true;
        } else {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
        }
    }
    QTcpServer server;
};

struct Outcome {
    int done = 0;
    QStringList errors;
    std::vector<std::pair<qint64, qint64>> progress;
    bool finished() const { return done + errors.size() > 0; }
};

DownloadRequest requestFor(const QUrl& url, Outcome& out, std::shared_ptr<CancelToken> cancel = {}) {
    DownloadRequest r;
    r.url = url;
    r.suggestedName = QStringLiteral("file.bin");
    r.cancel = std::move(cancel);
    r.onProgress = [&out](qint64 received, qint64 total) { out.progress.emplace_back(received, total); };
    r.onDone = [&out] { ++out.done; };
    r.onError = [&out](const QString& e) { out.errors << e; };
    return r;
}

class DownloadTest : public ::testing::Test {
protected:
    QString target(const QString& name = QStringLiteral("saved.bin")) const {
        return QDir(ctx.dataDir()).filePath(name);
    }
    bool wait(const Outcome& out) {
        return test::waitUntil([&] { return out.finished(); });
    }

    test::TestContext ctx;
    FileServer files;
    DesktopPlatformService platform{ctx.context()};
};

} // namespace

TEST_F(DownloadTest, DownloadsToThePathWithProgress) {
    Outcome out;
    platform.downloadTo(requestFor(files.url("/file.bin"), out), target());
    ASSERT_TRUE(wait(out));
    EXPECT_EQ(out.done, 1);
    EXPECT_TRUE(out.errors.isEmpty());
    QFile saved(target());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), files.content);
    ASSERT_FALSE(out.progress.empty());
    EXPECT_EQ(out.progress.back(),
              std::make_pair(qint64(files.content.size()), qint64(files.content.size())));

    Outcome unknown;
    platform.downloadTo(requestFor(files.url("/nolength"), unknown), target("b.txt"));
    ASSERT_TRUE(wait(unknown));
    EXPECT_EQ(unknown.done, 1);
}

TEST_F(DownloadTest, AFailedDownloadLeavesNothingAndKeepsAnOlderFile) {
    {
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's older file");
    }
    Outcome out;
    platform.downloadTo(requestFor(files.url("/missing"), out), target());
    ASSERT_TRUE(wait(out));
    EXPECT_EQ(out.done, 0);
    ASSERT_EQ(out.errors.size(), 1);
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the user's older file");
    EXPECT_EQ(QDir(ctx.dataDir()).entryList(QDir::Files), QStringList{"saved.bin"});

    Outcome scheme;
    platform.downloadTo(requestFor(QUrl("file:///etc/passwd"), scheme), target("x"));
    EXPECT_EQ(scheme.errors, QStringList{t::downloadUnsupportedAddress});
}

TEST_F(DownloadTest, CancellingReportsOnceAndLeavesNoFile) {
    Outcome out;
    auto cancel = std::make_shared<CancelToken>();
    platform.downloadTo(requestFor(files.url("/stall"), out, cancel), target());
    // The first bytes are in, the rest never comes: the user gives up.
    ASSERT_TRUE(test::waitUntil([&] { return files.stalled; }));
    test::waitUntil([] { return false; }, std::chrono::milliseconds(50));
    cancel->cancel();
    ASSERT_TRUE(wait(out));
    cancel->cancel(); // a second cancel reports nothing more
    QCoreApplication::processEvents();
    EXPECT_EQ(out.errors, QStringList{t::downloadCancelled});
    EXPECT_EQ(out.done, 0);
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(QDir(ctx.dataDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(DownloadTest, ADownloadThatStopsMovingFailsAndLeavesNoFile) {
    platform.setDownloadStallTimeout(std::chrono::milliseconds(200));
    Outcome out;
    platform.downloadTo(requestFor(files.url("/stall"), out), target());
    ASSERT_TRUE(wait(out));
    EXPECT_EQ(out.done, 0);
    EXPECT_EQ(out.errors, QStringList{t::downloadStalled.arg(1)});
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(QDir(ctx.dataDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(DownloadTest, TheSaveDialogDecidesThePlace) {
    QString asked;
    platform.setSaveFilePicker([&](const QString& suggested) {
        asked = suggested;
        return QString(); // the user cancels
    });
    Outcome cancelled;
    DownloadRequest r = requestFor(files.url("/file.bin"), cancelled);
    r.suggestedName = QStringLiteral("../../.bashrc");
    platform.downloadFile(std::move(r));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, "bashrc");
    EXPECT_FALSE(cancelled.finished());
    EXPECT_TRUE(cancelled.progress.empty());

    platform.setSaveFilePicker([this](const QString& suggested) { return target(suggested); });
    Outcome out;
    platform.downloadFile(requestFor(files.url("/file.bin"), out));
    ASSERT_TRUE(wait(out));
    EXPECT_TRUE(QFile::exists(target("file.bin")));
}

TEST(DownloadNames, SuggestedNamesBecomePlainFileNames) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{{"report.pdf", "report.pdf"},
                                                     {"..\\..\\Windows\\win.ini", "win.ini"},
                                                     {"/etc/passwd", "passwd"},
                                                     {"..", "download"},
                                                     {"", "download"},
                                                     {"a<b>:c?.txt", "abc.txt"},
                                                     {"CON.txt", "_CON.txt"},
                                                     {"存档 1.zip", "存档 1.zip"}}) {
        EXPECT_EQ(safeFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
}
