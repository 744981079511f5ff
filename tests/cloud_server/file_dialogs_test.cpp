// The file manager's dialogs against the hosted-server fake on 127.0.0.1: the editor (modes,
// theme, names, loading, saving and the overwrite question), the picture preview, the SFTP
// information, and what the files page opens for each kind.
#include "app/app_context.h"
#include "fake_hosting.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_files_page.h"
#include "pages/cloud_server/server_manage/files/components/code_lexers.h"
#include "pages/cloud_server/server_manage/files/components/code_theme.h"
#include "pages/cloud_server/server_manage/files/components/file_editor.h"
#include "pages/cloud_server/server_manage/files/components/file_editor_dialog.h"
#include "pages/cloud_server/server_manage/files/components/file_language.h"
#include "pages/cloud_server/server_manage/files/components/file_preview.h"
#include "pages/cloud_server/server_manage/files/components/ftp_info_dialog.h"
#include "providers/cloud_server_provider.h"
#include "support/fake_backend.h"
#include "support/fake_clipboard.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("s1");
const QString kSave = QStringLiteral("/servers/files/saveFile");
const QString kPreview = QStringLiteral("/servers/files/previewFile");

TEST(FileLanguage, ModesByExtension) {
    using L = FileLanguage;
    const std::pair<const char*, std::optional<L>> cases[] = {
        {"run.SH", L::bash},     {"settings.tar.yml", L::yaml},
        {"json", L::json},       {"Dockerfile", std::nullopt},
        {"main.go", L::go},      {"a.yaml", L::yaml},
        {"x.bash", L::bash},     {"app.js", L::javascript},
        {"m.py", L::python},     {"Main.java", L::java},
        {"i.php", L::php},       {"s.css", L::css},
        {"c.xml", L::xml},       {"t.dart", L::dart},
        {"a.txt", std::nullopt}, {"a.", std::nullopt},
    };
    for (const auto& [name, language] : cases)
        EXPECT_EQ(languageByExtension(name), language) << name;
}

TEST(CodeTheme, ReachesEveryStyleOfEveryLexer) {
    const QSet<QRgb> palette{code_theme::kText,    code_theme::kComment, code_theme::kString,
                             code_theme::kKeyword, code_theme::kNumber,  code_theme::kType,
                             code_theme::kFunction};
    for (int i = 0; i <= int(FileLanguage::xml); ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<QsciLexer> lexer(createCodeLexer(FileLanguage(i)));
        int described = 0;
        for (int style = 0; style < 128; ++style) {
            if (lexer->description(style).isEmpty())
                continue;
            ++described;
            EXPECT_EQ(lexer->paper(style).rgb() & 0xFFFFFF, code_theme::kPaper) << style;
            EXPECT_TRUE(palette.contains(lexer->color(style).rgb() & 0xFFFFFF)) << style;
            EXPECT_DOUBLE_EQ(lexer->font(style).pointSizeF(), code_theme::kFontPixels * 72.0 / 96.0) << style;
        }
        EXPECT_GT(described, 3);
    }
    std::unique_ptr<QsciLexer> go(createCodeLexer(FileLanguage::go));
    EXPECT_STREQ(go->language(), "Go");
    EXPECT_NE(QString::fromLatin1(go->keywords(1)).split(' ').indexOf("func"), -1);
    std::unique_ptr<QsciLexer> php(createCodeLexer(FileLanguage::php));
    EXPECT_STREQ(php->language(), "HTML");
}

// A shown window under an overlay host whose layers open and close at once, over the fake backend
// with a small tree.
class FileDialogsTest : public ::testing::Test {
protected:
    FileDialogsTest() {
        provideApiServices(ctx.context(), backend);
        clipboard = &ctx->provide<ClipboardText>(std::make_unique<FakeClipboard>());
        store = &ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(nullptr));
        hosting.addServer(kServer, [](dev::FakeFileTree& tree, const QDateTime& now) {
            tree.seedFile("/a.txt", "old", now);
            tree.seedFile("/cfg.yml", "key: 1\n", now);
            tree.seedFolder("/docs/", now);
        });
        mountHosting(backend, hosting);
        window.resize(1280, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        host = new OverlayHost(&window);
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        window.show();
        QCoreApplication::processEvents();
    }

    FileEditorDialog* openEditor(FileEditorOptions options) {
        options.serverId = kServer;
        FileEditorDialog* dialog = FileEditorDialog::show(&window, std::move(options));
        QCoreApplication::processEvents();
        return dialog;
    }

    void settle() {
        EXPECT_TRUE(waitUntil([&] { return backend.heldCount() == 0 && allAnswersHandled(ctx.context()); }));
        QCoreApplication::processEvents();
    }

    QByteArray file(const QString& path) { return hosting.tree(kServer)->read(path); }

    // The open dialog of that class, if any.
    template <class T> T* topDialog() const {
        for (T* dialog : window.findChildren<T*>())
            if (dialog->isOpen())
                return dialog;
        return nullptr;
    }

    TestContext ctx;
    dev::FakeHosting hosting{ctx.clock()};
    FakeBackend backend;
    FakeClipboard* clipboard = nullptr;
    CloudServerProvider* store = nullptr;
    QWidget window;
    OverlayHost* host = nullptr;
};

TEST_F(FileDialogsTest, ANewFileIsSavedUnderItsTrimmedNameAndBadNamesSendNothing) {
    bool saved = false;
    FileEditorOptions options;
    options.path = "/docs/";
    options.onSaved = [&] { saved = true; };
    QPointer<FileEditorDialog> dialog = openEditor(options);
    FileEditor* editor = dialog->editor();
    EXPECT_TRUE(editor->nameField()->lineEdit()->hasFocus());
    const std::pair<const char*, QString> refused[] = {
        {"", "文件名不能为空"},
        {"a/b", "文件名不能包含路径分隔符"},
        {"a\\b", "文件名不能包含路径分隔符"},
        {".", "文件名不能为 . 或 .."},
        {"..", "文件名不能为 . 或 .."},
        {"x\x01y", "文件名不能包含控制字符"},
    };
    for (const auto& [name, error] : refused) {
        editor->nameField()->setText(QString::fromUtf8(name));
        editor->save();
        settle();
        EXPECT_EQ(editor->nameError(), error) << name;
    }
    EXPECT_EQ(backend.count(kSave), 0);

    editor->nameField()->setText(" a.txt ");
    editor->plainField()->setPlainText("hello");
    editor->save();
    settle();
    EXPECT_EQ(file("/docs/a.txt"), "hello");
    EXPECT_EQ(backend.last().json().at("file"), "/docs/a.txt");
    EXPECT_TRUE(saved);
    EXPECT_TRUE(!dialog || !dialog->isOpen());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"文件已创建"});
}

TEST_F(FileDialogsTest, TheTypedTextFollowsAChangeOfTheNamesMode) {
    QPointer<FileEditorDialog> dialog = openEditor({"/", false, {}, {}, {}, {}});
    FileEditor* editor = dialog->editor();
    editor->nameField()->setText("notes.txt");
    emit editor->nameField()->changed("notes.txt");
    EXPECT_FALSE(editor->isHighlighted());
    editor->plainField()->setPlainText("port: 25565");
    editor->nameField()->setText("notes.yml");
    emit editor->nameField()->changed("notes.yml");
    ASSERT_TRUE(editor->isHighlighted());
    EXPECT_EQ(editor->language(), FileLanguage::yaml);
    EXPECT_EQ(editor->text(), "port: 25565");
    editor->codeField()->append("\nmotd: hi");
    editor->nameField()->setText("notes");
    emit editor->nameField()->changed("notes");
    EXPECT_FALSE(editor->isHighlighted());
    EXPECT_EQ(editor->text(), "port: 25565\nmotd: hi");
}

TEST_F(FileDialogsTest, AnExistingNameIsReplacedOnlyAfterAsking) {
    FileEditorOptions options;
    options.path = "/";
    options.existingNames = {"a.txt", "cfg.yml", "docs"};
    QPointer<FileEditorDialog> dialog = openEditor(options);
    FileEditor* editor = dialog->editor();
    editor->nameField()->setText("a.txt");
    editor->plainField()->setPlainText("new");

    editor->save();
    QCoreApplication::processEvents();
    ConfirmDialog* question = topDialog<ConfirmDialog>();
    ASSERT_NE(question, nullptr);
    question->cancel();
    settle();
    EXPECT_EQ(backend.count(kSave), 0);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(editor->text(), "new");
    EXPECT_EQ(file("/a.txt"), "old");

    editor->save();
    QCoreApplication::processEvents();
    question = topDialog<ConfirmDialog>();
    ASSERT_NE(question, nullptr);
    question->confirm();
    ASSERT_TRUE(waitUntil([&] { return backend.count(kSave) == 1; }));
    settle();
    EXPECT_EQ(file("/a.txt"), "new");
    EXPECT_TRUE(!dialog || !dialog->isOpen());
}

TEST_F(FileDialogsTest, AnExistingFileLoadsWithBothButtonsOffAndSavesAsAnUpdate) {
    backend.enqueue(kPreview, FakeAnswer::ok(Json("key: 1\n")).heldBack());
    QPointer<FileEditorDialog> dialog = openEditor({"/cfg.yml", true, {}, {}, "cfg.yml", {}});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(dialog->view(), FileEditorDialog::View::Loading);
    EXPECT_FALSE(dialog->editor()->cancelButton()->isEnabled());
    EXPECT_FALSE(dialog->editor()->saveButton()->isEnabled());
    EXPECT_EQ(dialog->editor()->nameField(), nullptr);
    backend.releaseHeld();
    settle();
    ASSERT_EQ(dialog->view(), FileEditorDialog::View::Editor);
    FileEditor* editor = dialog->editor();
    EXPECT_EQ(editor->language(), FileLanguage::yaml);
    EXPECT_EQ(editor->codeField()->text(), "key: 1\n");
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    editor->codeField()->setText("key: 2\n");
    editor->save();
    settle();
    EXPECT_EQ(file("/cfg.yml"), "key: 2\n");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"文件已更新"});
    EXPECT_TRUE(!dialog || !dialog->isOpen());
}

TEST_F(FileDialogsTest, ABigPlainFileShowsItsBeginningFirstAndSavesWhole) {
    QByteArray big;
    for (int line = 0; big.size() < 600'000; ++line)
        big += "line " + QByteArray::number(line) + " of a long log, 中文\n";
    hosting.tree(kServer)->seedFile("/big.log", big, ctx.clock().now());
    struct Seen {
        bool readOnly, saveEnabled;
        qsizetype size;
    };
    std::vector<Seen> seen;
    QPointer<FileEditorDialog> dialog = openEditor({"/big.log", true, {}, {}, "big.log", {}});
    FileEditor* editor = dialog->editor();
    QObject::connect(editor->plainField(), &QPlainTextEdit::textChanged, editor, [&] {
        seen.push_back({editor->plainField()->isReadOnly(), editor->saveButton()->isEnabled(),
                        editor->plainField()->toPlainText().size()});
    });
    ASSERT_TRUE(
        waitUntil([&] { return dialog->view() == FileEditorDialog::View::Editor && !dialog->isLoading(); }));
    const QString whole = QString::fromUtf8(big);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.front().readOnly);
    EXPECT_FALSE(seen.front().saveEnabled);
    EXPECT_GT(seen.front().size, 0);
    EXPECT_LT(seen.front().size, whole.size());
    EXPECT_FALSE(editor->plainField()->isReadOnly());
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    EXPECT_EQ(editor->text(), whole);
    EXPECT_EQ(editor->plainField()->document()->defaultFont().family(), codeFont().family());

    QTextCursor end(editor->plainField()->document());
    end.movePosition(QTextCursor::End);
    end.insertText("end");
    editor->save();
    settle();
    EXPECT_EQ(file("/big.log"), big + "end");
}

TEST_F(FileDialogsTest, ALoadFailureLeavesOnlyClose) {
    QPointer<FileEditorDialog> dialog = openEditor({"/missing.txt", true, {}, {}, "missing.txt", {}});
    settle();
    ASSERT_EQ(dialog->view(), FileEditorDialog::View::Error);
    EXPECT_TRUE(dialog->errorText().startsWith("加载文件内容失败: ")) << dialog->errorText().toStdString();
    auto* close = dialog->findChild<DialogButton*>("closeButton");
    ASSERT_NE(close, nullptr);
    close->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!dialog || !dialog->isOpen());
}

// Pictures on 127.0.0.1: one that arrives in two parts when told, and the fake's own file route.
class PictureServer {
public:
    PictureServer() : m_body(pngBytes({40, 30}, Qt::red)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                    QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body.left(50));
                m_socket = socket;
            });
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/slow.png").arg(m_server.serverPort());
    }
    bool waiting() const { return !m_socket.isNull(); }
    qint64 size() const { return m_body.size(); }
    const QByteArray& request() const { return m_request; }
    void finish() {
        m_socket->write(m_body.mid(50));
        m_socket->disconnectFromHost();
    }

private:
    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_request;
    QPointer<QTcpSocket> m_socket;
};

TEST_F(FileDialogsTest, APictureShowsItsProgressWithoutTheTokenThenFits) {
    PictureServer pictures;
    FilePreview* preview = FilePreview::show(&window, "slow.png", FileType::image, pictures.address());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pictures.waiting() && preview->progress().has_value(); }));
    EXPECT_EQ(preview->state(), FilePreview::State::Loading);
    EXPECT_DOUBLE_EQ(*preview->progress(), 50.0 / double(pictures.size()));
    EXPECT_FALSE(pictures.request().toLower().contains("authorization"));
    pictures.finish();
    ASSERT_TRUE(waitUntil([&] { return preview->state() != FilePreview::State::Loading; }));
    EXPECT_EQ(preview->state(), FilePreview::State::Shown);
    EXPECT_EQ(preview->image().size(), QSize(40, 30));
}

TEST_F(FileDialogsTest, PreviewFailuresVideosAndOtherKinds) {
    EXPECT_EQ(FilePreview::show(&window, "a.txt", FileType::text, backend.rootUrl() + "/a.txt"), nullptr);
    EXPECT_EQ(FilePreview::show(&window, "a.zip", FileType::zip, backend.rootUrl() + "/a.zip"), nullptr);

    const QString missing = backend.rootUrl() + "/dev/hosting/s1/%2Fnone.png";
    FilePreview* failed = FilePreview::show(&window, "none.png", FileType::image, missing);
    ASSERT_TRUE(waitUntil([&] { return failed->state() != FilePreview::State::Loading; }));
    EXPECT_EQ(failed->state(), FilePreview::State::Failed);

    QTemporaryDir dir;
    const QString local = QDir(dir.path()).filePath("x.png");
    QFile f(local);
    f.open(QIODevice::WriteOnly);
    f.write(pngBytes({4, 4}, Qt::blue));
    f.close();
    FilePreview* fromFile =
        FilePreview::show(&window, "x.png", FileType::image, QUrl::fromLocalFile(local).toString());
    ASSERT_TRUE(waitUntil([&] { return fromFile->state() != FilePreview::State::Loading; }));
    EXPECT_EQ(fromFile->state(), FilePreview::State::Failed);

    backend.clearLog();
    FilePreview* video =
        FilePreview::show(&window, "intro.mp4", FileType::video, backend.rootUrl() + "/intro.mp4");
    QCoreApplication::processEvents();
    EXPECT_EQ(video->state(), FilePreview::State::Video);
    EXPECT_TRUE(backend.requests().empty());
}

CloudServer sftpServer(const char* alias, const char* user) {
    return CloudServer::fromJson(Json{{"id", "s1"},
                                      {"name", "demo"},
                                      {"sftpUsername", user},
                                      {"allocation", {{"ipAlias", alias}}},
                                      {"node", {{"daemonSFTP", 2022}}}});
}

TEST_F(FileDialogsTest, SftpAddressCopyAndTutorial) {
    FtpInfoDialog dialog(sftpServer("mc.demo.local", "player.1a2b"));
    EXPECT_EQ(dialog.address(), "sftp://mc.demo.local:2022");
    dialog.copyAddress();
    EXPECT_EQ(clipboard->text(), "sftp://mc.demo.local:2022");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"已复制到剪贴板"});

    FtpInfoDialog bare(sftpServer("", ""));
    EXPECT_EQ(bare.address(), "sftp://:2022");
    bare.copyUserName();
    EXPECT_EQ(clipboard->text(), "");

    ctx->mutableConfig().docsUrl = "http://127.0.0.1:18080/dev/docs";
    dialog.openTutorial();
    ASSERT_EQ(ctx.links().opened.size(), 1);
    EXPECT_EQ(ctx.links().opened[0].toString(), "http://127.0.0.1:18080/dev/docs/post/15");
    ctx->mutableConfig().docsUrl = "file:///etc";
    dialog.openTutorial();
    EXPECT_EQ(ctx.links().opened.size(), 1);
}

FileItem fileItem(const char* name, FileType type, std::optional<QString> url = std::nullopt) {
    FileItem item;
    item.name = name;
    item.type = type;
    item.path = QStringLiteral("/") + name;
    item.url = std::move(url);
    return item;
}

TEST_F(FileDialogsTest, ThePageOpensEachKindItsWay) {
    auto* page = new ServerFilesPage(kServer, &window);
    window.layout()->addWidget(page);
    settle();
    page->openFile(fileItem("banner.png", FileType::image)); // no address: nothing
    page->openFile(fileItem("README.pdf", FileType::pdf));
    QCoreApplication::processEvents();
    EXPECT_EQ(topDialog<FilePreview>(), nullptr);
    EXPECT_EQ(topDialog<FileEditorDialog>(), nullptr);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info), QStringList{"暂不支持打开此类型的文件"});

    for (FileType type : {FileType::text, FileType::json, FileType::yml, FileType::properties, FileType::js,
                          FileType::sh, FileType::xml}) {
        page->openFile(fileItem("a.txt", type));
        QCoreApplication::processEvents();
        QPointer<FileEditorDialog> editor = topDialog<FileEditorDialog>();
        ASSERT_NE(editor, nullptr) << int(type);
        editor->closeWith();
        settle();
        ASSERT_TRUE(editor.isNull());
    }

    // A new file: the names of the shown folder go along; saving reloads the folder.
    page->createNewFile();
    QCoreApplication::processEvents();
    FileEditorDialog* created = topDialog<FileEditorDialog>();
    ASSERT_NE(created, nullptr);
    created->editor()->nameField()->setText("b.txt");
    created->editor()->save();
    settle();
    EXPECT_TRUE(page->files().end() != std::find_if(page->files().begin(), page->files().end(),
                                                    [](const FileItem& i) { return i.path == "/b.txt"; }));

    // SFTP: nothing without the store's record.
    page->showFtpInfo();
    QCoreApplication::processEvents();
    EXPECT_EQ(topDialog<FtpInfoDialog>(), nullptr);
}

} // namespace
