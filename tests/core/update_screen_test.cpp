// The update screen: what each state shows, the download into the owner-only folder, the check
// of the finished file and the start of that same file, and every way the update can fail.
#include "foundation/diag.h"
#include "os/installer_verifier.h"
#include "os/os_factory.h"
#include "pages/updating_app.h"
#include "pages/updating_app_download.h"
#include "pages/updating_app_texts.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;
namespace texts = updating_texts;

namespace {

const QString kDownload = QStringLiteral("/sysVersion/appDownload");

// Remembers what it was shown; accepts or refuses as told.
class FakeVerifier final : public InstallerVerifier {
public:
    InstallerVerdict verify(const QString& path) const override {
        seen.append(path);
        QFile file(path);
        contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return accept ? InstallerVerdict{true, {}} : InstallerVerdict{false, refusal};
    }
    bool accept = true;
    QString refusal = QStringLiteral("安装包签名验证失败: 0x800B0109");
    mutable QStringList seen;
    mutable QByteArray contents;
};

// Answers every request with a header that promises more than it ever sends.
class StallingServer : public QObject {
public:
    StallingServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            ++m_accepted;
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_closed; });
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                              "Content-Length: 100000\r\n\r\n0123456789");
            });
        });
    }
    QString apiUrl() const { return QStringLiteral("http://127.0.0.1:%1/api").arg(m_server.serverPort()); }
    int acceptedConnections() const { return m_accepted; }
    int closedConnections() const { return m_closed; }

private:
    QTcpServer m_server;
    int m_accepted = 0;
    int m_closed = 0;
};

QString titleOf(const ConfirmDialog* dialog) {
    return dialog->findChild<QLabel*>(QStringLiteral("title"))->text();
}
QString contentOf(const ConfirmDialog* dialog) {
    return dialog->findChild<QLabel*>(QStringLiteral("content"))->text();
}

QByteArray installerBytes() {
    QByteArray bytes;
    for (int i = 0; i < 300 * 1024; ++i)
        bytes.append(static_cast<char>(i * 31 % 251));
    return bytes;
}

class UpdateScreenTest : public ::testing::Test {
protected:
    UpdatingAppEnvironment environment() {
        UpdatingAppEnvironment env;
        env.apiUrl = backend.apiUrl();
        env.tempRoot = ctx.dataDir();
        env.verifier = verifier;
        env.startDetached = [this](const QString& program, const QStringList& arguments) {
            started.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
            return startWorks;
        };
        env.closeWindow = [this] { ++closes; };
        env.ownExecutable = QStringLiteral("/opt/orvo/orvo");
        env.currentVersion = QStringLiteral("1.0.0");
        env.stallTimeout = 5s;
        env.speedInterval = 1h; // sampled by hand
        env.clock = &ctx.clock();
        return env;
    }
    UpdatingApp* open(std::optional<VersionCheckResult> result, UpdatingAppEnvironment env) {
        app = std::make_unique<UpdatingApp>(UpdateStatus::Updating, std::move(result), std::move(env));
        app->overlay()->setAnimationsEnabled(false);
        app->resize(1280, 720);
        app->show();
        return app.get();
    }
    UpdatingApp* open(std::optional<VersionCheckResult> result) {
        return open(std::move(result), environment());
    }
    static VersionCheckResult update(std::optional<QString> target) {
        return VersionCheckResult{true, std::move(target), QStringLiteral("<p>更新说明</p>")};
    }
    QString installerPath(const QString& version) const {
        return QDir(ctx.dataDir()).filePath(QStringLiteral("OrvoTemp/orvo_update_") + version + ".exe");
    }
    ConfirmDialog* dialog() const {
        ModalLayer* top = app->overlay()->topModal();
        return top ? qobject_cast<ConfirmDialog*>(top->card()) : nullptr;
    }
    // The failure dialog of a failed update; null when none opened.
    ConfirmDialog* waitForDialog() const {
        test::waitUntil([this] { return dialog() != nullptr; });
        return dialog();
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    std::shared_ptr<FakeVerifier> verifier = std::make_shared<FakeVerifier>();
    QStringList started;
    bool startWorks = true;
    int closes = 0;
    std::unique_ptr<UpdatingApp> app;
};

} // namespace

TEST_F(UpdateScreenTest, EachStateShowsItsTexts) {
    auto env = environment();
    UpdatingApp checking(UpdateStatus::Checking, std::nullopt, env);
    EXPECT_EQ(checking.page()->statusText(), "正在检查更新...");
    EXPECT_EQ(checking.page()->notesView(), nullptr);
    EXPECT_EQ(checking.page()->versionText(), "当前版本：v1.0.0");
    env.currentVersion.clear();
    EXPECT_EQ(UpdatingApp(UpdateStatus::Checking, std::nullopt, env).page()->versionText(), "当前版本：v--");

    // An update without a version to fetch: the texts, and nothing else happens.
    UpdatingPage* page = open(update(std::nullopt))->page();
    EXPECT_EQ(page->statusText(), QString());
    EXPECT_EQ(page->headingText(), QString());
    EXPECT_EQ(page->stepText(), "正在下载，请稍候...");
    EXPECT_EQ(page->percentText(), "--");
    EXPECT_EQ(page->speedText(), "--");
    EXPECT_EQ(page->download(), nullptr);
    test::waitUntil([] { return false; }, 30ms);
    EXPECT_TRUE(backend.requests().empty());

    page = open(update(QStringLiteral("1.0.1")))->page();
    EXPECT_EQ(page->headingText(), "v1.0.1 更新内容:");
    EXPECT_TRUE(page->notesView()->toPlainText().contains("更新说明"));
}

TEST_F(UpdateScreenTest, DownloadsVerifiesAndStartsThatSameFileSilently) {
    const QByteArray bytes = installerBytes();
    backend.setAnswer(kDownload, FakeAnswer::raw(200, "application/octet-stream", bytes));
    QDir().mkpath(QDir(ctx.dataDir()).filePath("OrvoTemp"));
    {
        QFile old(installerPath("1.0.1"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier, broken download");
    }

    UpdatingPage* page = open(update(QStringLiteral("1.0.1")))->page();
    ASSERT_TRUE(test::waitUntil([&] { return closes == 1; }));

    const QString path = installerPath("1.0.1");
    EXPECT_EQ(backend.count(kDownload), 1);
    EXPECT_EQ(backend.last().rawQuery, "appVersion=1.0.1");
    // The complete file at its final place was checked, and exactly that file was started.
    EXPECT_EQ(verifier->seen, QStringList{path});
    EXPECT_EQ(verifier->contents, bytes);
    EXPECT_EQ(started, QStringList{path + " /S"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    // Nobody else may put a program into the folder it runs from.
    const QFileDevice::Permissions folder = QFile::permissions(QFileInfo(path).absolutePath());
    EXPECT_EQ(folder & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(folder & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(page->stepText(), "正在安装，请稍候...");
    EXPECT_EQ(page->percentText(), "100%");
    EXPECT_EQ(page->speedText(), "--");
    EXPECT_FALSE(page->download()->isSampling());
}

TEST_F(UpdateScreenTest, ARefusedInstallerIsDeletedAndTheDialogOffersARestart) {
    backend.setAnswer(kDownload, FakeAnswer::raw(200, "application/octet-stream", installerBytes()));
    verifier->accept = false;
    test::DiagCapture diag;

    UpdatingPage* page = open(update(QStringLiteral("1.0.1")))->page();
    ConfirmDialog* failed = waitForDialog();
    ASSERT_NE(failed, nullptr);

    EXPECT_EQ(verifier->seen.size(), 1);
    EXPECT_FALSE(QFile::exists(installerPath("1.0.1")));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(diag.contains("更新失败: 安装包签名验证失败: 0x800B0109"));
    EXPECT_EQ(titleOf(failed), "更新失败");
    EXPECT_EQ(contentOf(failed),
              "下载或安装更新包时出现异常，是否重试？错误信息: 安装包签名验证失败: 0x800B0109");
    EXPECT_EQ(failed->cancelButton(), nullptr);
    // The step stays where it failed; percentage and speed are unknown.
    EXPECT_EQ(page->stepText(), "正在安装，请稍候...");
    EXPECT_EQ(page->percentText(), "--");
    EXPECT_EQ(page->speedText(), "--");

    // A click outside leaves the screen as it is.
    ASSERT_TRUE(app->overlay()->topModal()->dismiss());
    ASSERT_TRUE(test::waitUntil([&] { return dialog() == nullptr; }));
    test::waitUntil([] { return false; }, 20ms);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(closes, 0);

    // Confirming the retry starts the client anew, without arguments, and ends this one.
    open(update(QStringLiteral("1.0.1")));
    ASSERT_NE(waitForDialog(), nullptr);
    dialog()->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return closes == 1; }));
    EXPECT_EQ(started, QStringList{"/opt/orvo/orvo "});

    // A restart that cannot start leaves this window open.
    startWorks = false;
    closes = 0;
    open(update(QStringLiteral("1.0.1")));
    ASSERT_NE(waitForDialog(), nullptr);
    dialog()->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return started.size() == 2; }));
    test::waitUntil([] { return false; }, 20ms);
    EXPECT_EQ(closes, 0);
}

TEST_F(UpdateScreenTest, FailuresBeforeAndDuringTheTransferLeaveNoFile) {
    StallingServer stalling;
    backend.setAnswer(kDownload, FakeAnswer::raw(404, "text/plain", "gone"));
    struct Case {
        const char* name;
        QString version;
        QString apiUrl; // empty: the fake backend
        QString error;  // the start of the error text
        int requests;   // to the fake backend
    } cases[] = {
        {"a version that is no safe file name", "../../evil", {}, texts::kBadVersion, 0},
        {"a version with a separator", "1.0/2", {}, texts::kBadVersion, 0},
        {"the server refuses", "1.0.1", {}, QStringLiteral("下载失败，状态码: 404"), 1},
        {"the server stalls", "1.0.2", stalling.apiUrl(), QStringLiteral("下载超时"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        auto env = environment();
        if (!c.apiUrl.isEmpty()) {
            env.apiUrl = c.apiUrl;
            env.stallTimeout = 150ms;
        }
        test::DiagCapture diag;
        open(update(c.version), env);
        ConfirmDialog* failed = waitForDialog();
        ASSERT_NE(failed, nullptr);
        EXPECT_TRUE(contentOf(failed).startsWith(texts::kFailedContent + c.error))
            << contentOf(failed).toStdString();
        EXPECT_TRUE(diag.contains(texts::kUpdateFailed + c.error));
        EXPECT_EQ(backend.count(kDownload), c.requests);
        EXPECT_TRUE(verifier->seen.isEmpty());
        const QDir folder(QDir(ctx.dataDir()).filePath("OrvoTemp"));
        EXPECT_TRUE(folder.entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // An empty version is a file name of its own.
    backend.setAnswer(kDownload, FakeAnswer::raw(200, "application/octet-stream", "x"));
    verifier->accept = false;
    open(update(QString()));
    ASSERT_NE(waitForDialog(), nullptr);
    EXPECT_EQ(verifier->seen, QStringList{installerPath("")});
}

TEST_F(UpdateScreenTest, AFolderSomeoneElseControlsIsRefused) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir(ctx.dataDir()).filePath("OrvoTemp")));
    backend.setAnswer(kDownload, FakeAnswer::raw(200, "application/octet-stream", "x"));
    open(update(QStringLiteral("1.0.1")));
    ConfirmDialog* failed = waitForDialog();
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(contentOf(failed).contains(texts::kFolderUnsafe));
    EXPECT_EQ(backend.count(kDownload), 0);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(UpdateScreenTest, ProgressAndSpeed) {
    struct Shown {
        std::optional<double> value;
        const char* percent;
    } percents[] = {{std::nullopt, "--"}, {0.0, "0%"}, {0.456, "46%"}, {0.994, "99%"}, {1.0, "100%"}};
    for (const auto& p : percents)
        EXPECT_EQ(UpdatingPage::formatPercent(p.value), p.percent);
    EXPECT_EQ(UpdatingPage::formatSpeed(std::nullopt), "--");
    EXPECT_EQ(UpdatingPage::formatSpeed(1536.7), "1.5 KB/s");
    EXPECT_EQ(UpdatingPage::formatSpeed(0.4), "0 B/s");

    // A transfer that has begun but not yet answered; reports and samples are driven by hand.
    backend.setAnswer(kDownload, FakeAnswer::raw(200, "application/octet-stream", "x").heldBack());
    UpdatingAppEnvironment env = environment();
    env.stallTimeout = 1h;
    UpdatingPage* page = open(update(QStringLiteral("1.0.1")), std::move(env))->page();
    ASSERT_TRUE(test::waitUntil([&] { return page->download()->isSampling(); }));
    UpdatingAppDownload* download = page->download();
    EXPECT_EQ(page->percentText(), "0%");
    EXPECT_EQ(page->speedText(), "--");

    download->onProgress(456, 1000);
    EXPECT_EQ(page->percentText(), "46%");
    // Without a length the bytes still count, but the bar and the percentage stay.
    download->onProgress(600, 0);
    EXPECT_EQ(download->receivedBytes(), 600);
    EXPECT_EQ(page->percentText(), "46%");

    ctx.clock().advance(1000ms);
    download->sampleSpeed();
    EXPECT_EQ(page->speedText(), "600 B/s");
    // A second without new bytes keeps the last speed.
    ctx.clock().advance(1000ms);
    download->sampleSpeed();
    EXPECT_EQ(page->speedText(), "600 B/s");
    // The next bytes are spread over the whole time since the last sample.
    download->onProgress(2136, 0);
    ctx.clock().advance(1000ms);
    download->sampleSpeed();
    EXPECT_EQ(page->speedText(), "768 B/s");
    download->onProgress(3672, 0);
    ctx.clock().advance(1000ms);
    download->sampleSpeed();
    EXPECT_EQ(page->speedText(), "1.5 KB/s");
}

TEST_F(UpdateScreenTest, ClosingTheScreenMidDownloadCutsTheTransfer) {
    StallingServer stalling;
    UpdatingAppEnvironment env = environment();
    env.apiUrl = stalling.apiUrl();
    env.stallTimeout = 1h;
    UpdatingPage* page = open(update(QStringLiteral("1.0.1")), std::move(env))->page();
    ASSERT_TRUE(test::waitUntil([&] { return page->download()->isSampling(); }));
    ASSERT_TRUE(test::waitUntil([&] { return stalling.acceptedConnections() == 1; }));

    // The connection ends with the screen, not when the server gives up or the client exits.
    app.reset();
    EXPECT_TRUE(test::waitUntil([&] { return stalling.closedConnections() == 1; }));
}

namespace {

int g_asked = 0;

QCoro::Task<bool> failingQuestion() {
    ++g_asked;
    throw std::runtime_error("对话框无法打开");
    co_return false;
}

} // namespace

TEST_F(UpdateScreenTest, ACloseQuestionThatFailsLeavesTheCloseButtonWorking) {
    g_asked = 0;
    UpdatingAppEnvironment env = environment();
    env.ask = [](QWidget*, QString, QString, ConfirmDialogOptions) { return failingQuestion(); };
    UpdatingPage* page = open(update(std::nullopt), std::move(env))->page();
    page->closeButton()->click();
    ASSERT_TRUE(test::waitUntil([] { return g_asked == 1; }));
    page->closeButton()->click();
    EXPECT_TRUE(test::waitUntil([] { return g_asked == 2; }));
    EXPECT_EQ(closes, 0);
}

TEST_F(UpdateScreenTest, TheCloseButtonAsksBeforeEndingTheClient) {
    UpdatingPage* page = open(update(std::nullopt))->page();
    page->closeButton()->click();
    ConfirmDialog* question = waitForDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(titleOf(question), "确认关闭");
    EXPECT_EQ(contentOf(question), "确认要退出更新吗？");
    ASSERT_NE(question->cancelButton(), nullptr);
    // A second press while the question is open asks nothing more.
    page->closeButton()->click();
    question->cancelButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return dialog() == nullptr; }));
    test::waitUntil([] { return false; }, 20ms);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(app->overlay()->modalLayers().size(), 0);

    page->closeButton()->click();
    ASSERT_NE(waitForDialog(), nullptr);
    dialog()->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return closes == 1; }));
}

TEST_F(UpdateScreenTest, ReleaseNotesLoadNothingAndFollowNoLink) {
    QFile local(QDir(ctx.dataDir()).filePath("local.png"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("not a picture");
    local.close();
    const QString notes = QStringLiteral("<p>说明</p><img src=\"%1/remote.png\"/><img src=\"file://%2\"/>"
                                         "<link rel=\"stylesheet\" href=\"%1/style.css\"/>"
                                         "<a href=\"file:///etc/passwd\">本地</a>")
                              .arg(backend.rootUrl(), local.fileName());
    UpdatingPage* page = open(VersionCheckResult{true, std::nullopt, notes})->page();
    QTextBrowser* view = page->notesView();
    test::waitUntil([] { return false; }, 50ms);

    EXPECT_TRUE(backend.requests().empty());
    EXPECT_FALSE(view->openLinks());
    EXPECT_FALSE(view->openExternalLinks());
    EXPECT_FALSE(
        view->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(local.fileName())).isValid());
    EXPECT_FALSE(
        view->loadResource(QTextDocument::StyleSheetResource, QUrl(backend.rootUrl() + "/s.css")).isValid());
    EXPECT_TRUE(view->toPlainText().contains("说明"));
}

TEST(InstallerVerifier, RefusesEverythingWhereNoInstallerCanBeChecked) {
    QTemporaryDir dir;
    QFile file(dir.filePath("orvo_update_1.0.1.exe"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MZ");
    file.close();
    const auto verifier = os::createInstallerVerifier(QStringLiteral("Orvo Network Technology Co., Ltd."));
    const InstallerVerdict verdict = verifier->verify(file.fileName());
    EXPECT_FALSE(verdict.accepted);
    EXPECT_FALSE(verdict.error.isEmpty());
}
