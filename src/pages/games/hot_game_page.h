#pragma once

#include "api/game/game_class_api.h"
#include "foundation/list_load.h"
#include "models/game/game_info.h"
#include "models/game/hot_game.h"
#include "models/game/recent_game.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class QStackedLayout;
class QVBoxLayout;

namespace orvo {

class AppButton;
class CarouselAnnouncementSection;
class GameGrid;
class HotGamePageSkeleton;
class RecentGamesSection;
class RecentGamesSkeleton;

// "热门游戏" inside the game centre: the carousel of the hot games beside the latest notices, the
// games the user played recently and the grid of all hot games. It loads the hot games and the
// recent games at once when it is built; while the hot games load the whole page is a
// placeholder, and when they fail it is a failure view whose "重试" asks the hot games again.
// Every game leads to its rooms list.
class HotGamePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString className READ className)
public:
    enum class View { Loading, Failed, Content };

    explicit HotGamePage(const QString& className, QWidget* parent = nullptr);
    ~HotGamePage() override;

    QString className() const { return m_className; }
    View view() const;
    const QList<HotGame>& hotGames() const { return m_hot.items(); }
    const QList<RecentGame>& recentGames() const { return m_recent.items(); }
    bool isRecentLoading() const { return m_recent.isLoading(); }
    bool hasRecentFailed() const { return m_recent.hasFailed(); }

    // The parts of the content view; null while it is not shown (or, for the recent parts, while
    // the recent games are not in that state).
    CarouselAnnouncementSection* section() const { return m_section; }
    RecentGamesSkeleton* recentSkeleton() const { return m_recentSkeleton; }
    RecentGamesSection* recentSection() const { return m_recentSection; }
    GameGrid* grid() const { return m_grid; }
    AppButton* retryButton() const { return m_retry; }

    // Loads the hot games (also the failure view's "重试").
    void loadHotGames();
    // Opens the rooms list of a game picked here.
    void goToRoomsPage(const GameInfo& game);

private:
    void showView();
    void buildContent();
    void showRecent();

    QString m_className;
    GameClassApi m_api;
    ListLoad<HotGame> m_hot;
    ListLoad<RecentGame> m_recent;

    QStackedLayout* m_views = nullptr;
    HotGamePageSkeleton* m_skeleton = nullptr;
    QWidget* m_failedView = nullptr;
    AppButton* m_retry = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_recentSlot = nullptr;
    CarouselAnnouncementSection* m_section = nullptr;
    RecentGamesSkeleton* m_recentSkeleton = nullptr;
    RecentGamesSection* m_recentSection = nullptr;
    GameGrid* m_grid = nullptr;
};

} // namespace orvo
