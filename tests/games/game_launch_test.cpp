// The game's path settings, their dialog and starting the game: what is stored, what the started
// program receives, which ends are reported, and that a game outlives its page and the client.
#include "games/games_fixture.h"
#include "os/os_factory.h"
#include "os/process_runner.h"
#include "os/system_folder.h"
#include "services/game/game_path_service.h"
#include "services/game/game_room_preference_service.h"
#include "support/fake_file_picker.h"
#include "support/fake_process_runner.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/game_launch_service.h"
#include "widgets/game/game_path_dialog.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <csignal>
#include <sys/types.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::room_tools_texts;

namespace {

const QString kHelper = QStringLiteral(ORVO_TEST_HELPER);

GameRoomInfo roomOf(const QString& gameId) {
    GameRoomInfo room;
    room.id = QStringLiteral("1001");
    room.gameId = gameId;
    return room;
}

// Whether the process runs (and is not only waiting to be reaped).
bool isAlive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line[end + 2] != 'Z';
}

TEST(GameLaunchArguments, TheStoredTextIsCutAtEverySingleSpace) {
    struct Case {
        std::optional<QString> stored;
        QStringList expected;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {QString(), {}},
        {QStringLiteral("-windowed"), {"-windowed"}},
        {QStringLiteral("a  b"), {"a", "", "b"}},
        {QStringLiteral("-connect 10.147.17.1 --name \"老王\""),
         {"-connect", "10.147.17.1", "--name", "\"老王\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(GameLaunchService::splitArguments(c.stored), c.expected);
    }
}

class GameLaunchTest : public GamesFixture {
protected:
    GameLaunchTest() {
        paths = &ctx->provide<GamePathService>(std::make_unique<GamePathService>(ctx.preferences()));
        picker = &ctx->provide<ImageFilePicker>(std::make_unique<FakeFilePicker>());
        page = show(new QWidget);
        window->show();
    }

    // The launch service over the scripted runner, or over the real one.
    GameLaunchService& useFakeRunner() {
        fakeRunner = &ctx->provide<ProcessRunner>(std::make_unique<FakeProcessRunner>());
        return ctx->provide<GameLaunchService>(std::make_unique<GameLaunchService>(*fakeRunner));
    }
    GameLaunchService& useRealRunner() {
        folder = os::createSystemFolder();
        auto& runner = ctx->provide<ProcessRunner>(std::make_unique<SystemProcessRunner>(*folder));
        return ctx->provide<GameLaunchService>(std::make_unique<GameLaunchService>(runner));
    }

    template <class Card> Card* top() const {
        ModalLayer* layer = host->topModal();
        return layer ? qobject_cast<Card*>(layer->card()) : nullptr;
    }
    // The texts of the open error dialog, or empty.
    QString errorShown() const {
        auto* dialog = top<ConfirmDialog>();
        if (!dialog)
            return {};
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text().startsWith(t::kLaunchFailed) || label->text().startsWith(t::kPickFailed))
                return label->text();
        return QStringLiteral("(an error dialog without a failure text)");
    }

    GamePathService* paths = nullptr;
    FakeFilePicker* picker = nullptr;
    FakeProcessRunner* fakeRunner = nullptr;
    std::unique_ptr<os::SystemFolder> folder;
    QWidget* page = nullptr;
};

TEST_F(GameLaunchTest, SettingsAreStoredPerGameAndBlankArgumentsRemoveTheirKey) {
    EXPECT_EQ(paths->getGamePathSettings("7"), std::nullopt);
    paths->saveGamePathSettings("7", "C:/Games/war3.exe", QStringLiteral("-window"));
    EXPECT_EQ(paths->getGamePathSettings("7"),
              (GamePathSettings{"C:/Games/war3.exe", QStringLiteral("-window")}));
    EXPECT_EQ(paths->getGamePathSettings("1"), std::nullopt);

    // Saved from the dialog with arguments of only spaces: the arguments' key goes.
    auto* dialog = GamePathDialog::open(page, roomOf("7"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->pathField()->text(), "C:/Games/war3.exe");
    EXPECT_EQ(dialog->argsField()->text(), "-window");
    dialog->argsField()->setText(QStringLiteral("   "));
    dialog->save();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(ctx.preferences().contains("game_args_7"));
    EXPECT_EQ(ctx.preferences().value("game_exe_path_7").toString(), "C:/Games/war3.exe");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kPathSaved});

    GameRoomPreferenceService views(ctx.preferences());
    EXPECT_TRUE(views.loadViewMode());
    views.saveViewMode(false);
    EXPECT_FALSE(views.loadViewMode());
    EXPECT_EQ(ctx.preferences().value("game_room_view_mode"), QVariant(false));
}

TEST_F(GameLaunchTest, ThePathComesOnlyFromThePickerAndIsRequired) {
    auto* dialog = GamePathDialog::open(page, roomOf("1"));
    EXPECT_TRUE(dialog->pathField()->lineEdit()->isReadOnly());
    dialog->save();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->pathError(), std::optional<QString>(t::kPathMissing));

    picker->answer = QString(); // cancelled
    dialog->selectExePath();
    ASSERT_TRUE(waitUntil([&] { return picker->requests.size() == 1; }));
    EXPECT_EQ(picker->requests[0].title, t::kPickTitle);
    EXPECT_EQ(picker->requests[0].extensions, QStringList{"exe"});
    EXPECT_TRUE(picker->requests[0].allFilesToo); // executables here have no extension
    EXPECT_TRUE(dialog->pathField()->text().isEmpty());

    picker->answer = kHelper;
    dialog->selectExePath();
    ASSERT_TRUE(waitUntil([&] { return !dialog->pathField()->text().isEmpty(); }));
    EXPECT_EQ(dialog->pathField()->text(), kHelper);

    picker->failure = QStringLiteral("没有权限");
    dialog->selectExePath();
    ASSERT_TRUE(waitUntil([&] { return top<ConfirmDialog>() != nullptr; }));
    EXPECT_EQ(errorShown(), t::kPickFailed + QStringLiteral("没有权限"));
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(GameLaunchTest, AFirstLaunchAsksForThePathAndStartsAfterSaveButNotAfterCancel) {
    GameLaunchService& launches = useFakeRunner();
    fakeRunner->answer(kHelper, FakeProcessRunner::Answer::started());

    QCoro::Task<> cancelled = launches.launchGame(roomOf("1"), page);
    ASSERT_TRUE(waitUntil([&] { return top<GamePathDialog>() != nullptr; }));
    top<GamePathDialog>()->cancelButton()->click();
    runTask(std::move(cancelled));
    EXPECT_TRUE(fakeRunner->calls.empty());

    QCoro::Task<> launched = launches.launchGame(roomOf("1"), page);
    ASSERT_TRUE(waitUntil([&] { return top<GamePathDialog>() != nullptr; }));
    GamePathDialog* dialog = top<GamePathDialog>();
    picker->answer = kHelper;
    dialog->selectExePath();
    ASSERT_TRUE(waitUntil([&] { return !dialog->pathField()->text().isEmpty(); }));
    dialog->argsField()->setText(QStringLiteral(" -a  b "));
    dialog->save();
    ASSERT_TRUE(waitUntil([&] { return fakeRunner->calls.size() == 1; }));
    EXPECT_TRUE(fakeRunner->calls[0].started);
    EXPECT_EQ(fakeRunner->calls[0].program, kHelper);
    EXPECT_EQ(fakeRunner->calls[0].arguments, (QStringList{"-a", "", "b"}));
    // Standard output is not read at all.
    EXPECT_EQ(fakeRunner->calls[0].startOptions.outputCap, 0);
    EXPECT_EQ(launches.runningGames(), 1);
    // The launch lasts as long as the game.
    fakeRunner->calls[0].process->end(0);
    runTask(std::move(launched));
    EXPECT_EQ(launches.runningGames(), 0);
    EXPECT_EQ(top<ConfirmDialog>(), nullptr);
}

TEST_F(GameLaunchTest, PathsThatCannotBeAProgramAreRefusedBeforeAnythingStarts) {
    GameLaunchService& launches = useFakeRunner();
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("readme.exe"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a program");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"missing", dir.filePath(QStringLiteral("gone.exe")), t::kPathNotFound},
        {"relative", QStringLiteral("games/war3.exe"), t::kPathNotAbsolute},
        {"a folder", dir.path(), t::kPathNotFound},
        {"not executable", plain, t::kPathNotExecutable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paths->saveGamePathSettings("1", c.path, std::nullopt);
        runTask(launches.launchGame(roomOf("1"), page));
        EXPECT_TRUE(errorShown().startsWith(t::kLaunchFailed + c.reason)) << errorShown().toStdString();
        top<ConfirmDialog>()->confirm();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(fakeRunner->calls.empty());
}

TEST_F(GameLaunchTest, OnlyAFailedEndWithAMessageIsShown) {
    GameLaunchService& launches = useRealRunner();
    struct Case {
        const char* name;
        QString args;
        QString shown;
    };
    const Case cases[] = {
        {"exit 0 with a message", QStringLiteral("exit 0 fine"), QString()},
        {"exit 1 with a message", QStringLiteral("exit 1 缺少运行库"),
         t::kLaunchFailed + QStringLiteral("缺少运行库")},
        {"exit 1 without one", QStringLiteral("exit 1"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paths->saveGamePathSettings("1", kHelper, c.args);
        runTask(launches.launchGame(roomOf("1"), page));
        EXPECT_EQ(errorShown(), c.shown);
        if (auto* dialog = top<ConfirmDialog>())
            dialog->confirm();
        QCoreApplication::processEvents();
    }

    // Each argument reaches the game as one, an empty one included.
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("args.txt"));
    paths->saveGamePathSettings("1", kHelper,
                                QStringLiteral("record ") + record + QStringLiteral(" a  \"b c\""));
    runTask(launches.launchGame(roomOf("1"), page));
    QFile written(record);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("4\na\n\n\"b\nc\"\n"));
}

TEST_F(GameLaunchTest, OnlyTheLast64KiBOfTheErrorOutputAreKept) {
    GameLaunchService& launches = useRealRunner();
    paths->saveGamePathSettings("1", kHelper, QStringLiteral("error-bytes 300000 3"));
    runTask(launches.launchGame(roomOf("1"), page));
    const QString shown = errorShown();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("TAIL")));
    EXPECT_EQ(shown.size(), t::kLaunchFailed.size() + GameLaunchService::kErrorTailBytes);
}

TEST_F(GameLaunchTest, TheGameOutlivesItsPageAndTheClient) {
    useRealRunner();
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    paths->saveGamePathSettings("1", kHelper, QStringLiteral("hang ") + pidFile);
    auto* roomPage = show(new QWidget);
    QCoro::Task<> launch = GameLaunchService::instance().launchGame(roomOf("1"), roomPage);
    ASSERT_TRUE(waitUntil([&] { return QFile(pidFile).size() > 0; }));
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    delete roomPage;
    QCoreApplication::processEvents();
    EXPECT_TRUE(isAlive(pid));
    // The client exits: its launch service goes.
    ctx->provide<GameLaunchService>(std::make_unique<GameLaunchService>(ctx->get<ProcessRunner>()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(isAlive(pid));
    ::kill(pid_t(pid), SIGKILL);
}

} // namespace
