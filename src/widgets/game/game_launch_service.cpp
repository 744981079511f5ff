#include "widgets/game/game_launch_service.h"

#include "app/app_context.h"
#include "os/platform_traits.h"
#include "os/process_runner.h"
#include "services/game/game_path_service.h"
#include "utils/error_text.h"
#include "widgets/game/game_path_dialog.h"
#include "widgets/game/room_tools_texts.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>

namespace orvo {

namespace t = room_tools_texts;

GameLaunchService::GameLaunchService(ProcessRunner& runner) : m_runner(runner) {}

GameLaunchService::~GameLaunchService() {
    // The client is going; its games are not.
    for (Game& game : m_games)
        game.process->release();
}

GameLaunchService& GameLaunchService::instance() {
    return AppContext::current().get<GameLaunchService>();
}

QStringList GameLaunchService::splitArguments(const std::optional<QString>& args) {
    if (!args || args->isEmpty())
        return {};
    return args->split(u' ', Qt::KeepEmptyParts);
}

std::optional<QString> GameLaunchService::pathProblem(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return t::kPathNotAbsolute;
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return t::kPathNotFound + QDir::toNativeSeparators(path);
    if (os::kExecutablesHaveSuffix && file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) != 0)
        return t::kPathNotExe;
    if (!file.isExecutable())
        return t::kPathNotExecutable + QDir::toNativeSeparators(path);
    return std::nullopt;
}

QCoro::Task<> GameLaunchService::launchGame(GameRoomInfo room, QPointer<QWidget> page) {
    QPointer<GameLaunchService> self(this);
    GamePathService& paths = GamePathService::instance();
    std::optional<GamePathSettings> settings = paths.getGamePathSettings(room.gameId);
    if (!settings) {
        if (!page)
            co_return;
        QCoro::Task<bool> asking = showGamePathDialog(page, room);
        const bool saved = co_await std::move(asking);
        if (!saved || !self)
            co_return;
        settings = paths.getGamePathSettings(room.gameId);
        if (!settings)
            co_return;
    }
    const QString path = settings->exePath.trimmed();
    if (const std::optional<QString> problem = pathProblem(path)) {
        if (page)
            showGameErrorDialog(page, t::kLaunchFailed + *problem);
        co_return;
    }

    Game* game = nullptr;
    try {
        StartOptions options;
        options.readErrorOutput = true;
        options.outputCap = 0;
        QCoro::Task<std::unique_ptr<KeptProcess>> starting =
            m_runner.start(path, splitArguments(settings->args), options);
        std::unique_ptr<KeptProcess> process = co_await std::move(starting);
        if (!self) {
            process->release();
            co_return;
        }
        game = &m_games.emplace_back(Game{std::move(process), {}});
    } catch (...) {
        if (page)
            showGameErrorDialog(page, t::kLaunchFailed + errorText(std::current_exception()));
        co_return;
    }
    connect(game->process.get(), &KeptProcess::errorOutput, this, [game](const QByteArray& chunk) {
        game->errorTail += chunk;
        if (game->errorTail.size() > kErrorTailBytes)
            game->errorTail.remove(0, game->errorTail.size() - kErrorTailBytes);
    });
    // A released game never reports its end: this waits no longer then.
    const int exitCode = co_await qCoro(game->process.get(), &KeptProcess::finished);
    if (!self)
        co_return;
    const QString error = decodeProcessOutput(game->errorTail, m_runner.outputEncoding()).trimmed();
    forget(game);
    if (exitCode != 0 && !error.isEmpty() && page)
        showGameErrorDialog(page, t::kLaunchFailed + error);
}

void GameLaunchService::forget(Game* game) {
    m_games.remove_if([game](const Game& g) { return &g == game; });
}

} // namespace orvo
