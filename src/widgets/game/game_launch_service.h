#pragma once

#include "models/game/game_room_info.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <list>
#include <memory>
#include <optional>

class QWidget;

namespace orvo {

class KeptProcess;
class ProcessRunner;

// Starts a room's game on this computer with the stored path and arguments, asking for them first
// when none are stored. The program is started directly with its argument list, never through a
// shell; it runs on its own, also after the page that started it has closed, and when this service
// goes (the client exits) it is let go rather than ended. While it runs only the last 64 KiB of its
// standard error are kept, for the message shown when it ends with a failure.
class GameLaunchService : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kErrorTailBytes = 64 * 1024;

    explicit GameLaunchService(ProcessRunner& runner);
    ~GameLaunchService() override;

    static GameLaunchService& instance();

    // The stored argument text cut at every single space (two in a row give an empty argument);
    // none or an empty text gives no arguments.
    static QStringList splitArguments(const std::optional<QString>& args);
    // Why `path` may not be started (not a full path, missing, a folder, not a program), or none.
    static std::optional<QString> pathProblem(const QString& path);

    // Completes when the started game has ended, when nothing was started, or once an error has
    // been shown over `page` (nothing is shown once the page has gone).
    QCoro::Task<> launchGame(GameRoomInfo room, QPointer<QWidget> page);

    // Games started by this service that have not ended yet.
    int runningGames() const { return int(m_games.size()); }

private:
    struct Game {
        std::unique_ptr<KeptProcess> process;
        QByteArray errorTail;
    };
    void forget(Game* game);

    ProcessRunner& m_runner;
    std::list<Game> m_games;
};

} // namespace orvo
