#pragma once

#include "api/game/game_class_api.h"
#include "foundation/list_load.h"
#include "models/game/game_info.h"
#include "models/game/hot_game.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace orvo {

class AppButton;
class GameGrid;
class HotGamesSkeleton;
class ThemedLabel;

// The games of one class ("/games/<class id>") or of a search ("/games/search-game") inside the
// game centre: the class name as title over the game grid. The route table builds a new page for
// another class or search, so a page loads once when it is built and again only on "重试".
class CategoryGamePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString classId READ classId)
    Q_PROPERTY(QString className READ className)
    // The search text, or an invalid value when the page shows a class.
    Q_PROPERTY(QVariant search READ searchValue)
public:
    enum class View { Loading, Failed, Empty, Games };

    CategoryGamePage(const QString& classId, const QString& className, const std::optional<QString>& search,
                     QWidget* parent = nullptr);
    ~CategoryGamePage() override;

    QString classId() const { return m_classId; }
    QString className() const { return m_className; }
    const std::optional<QString>& search() const { return m_search; }
    QVariant searchValue() const { return m_search ? QVariant(*m_search) : QVariant(); }

    View view() const;
    const QList<HotGame>& games() const { return m_games.items(); }
    // "未找到相关游戏" for a search, "该分类暂无游戏" for a class.
    QString emptyText() const;
    GameGrid* grid() const { return m_grid; }
    AppButton* retryButton() const { return m_retry; }
    HotGamesSkeleton* skeleton() const { return m_skeleton; }

    // Loads the games (also the failure view's "重试"); a newer load supersedes an older one.
    void loadGames();
    void goToRoomsPage(const GameInfo& game);

signals:
    // A load ended and its answer (games or failure) is shown.
    void loadFinished();

private:
    void showView();

    QString m_classId;
    QString m_className;
    std::optional<QString> m_search;
    GameClassApi m_api;
    ListLoad<HotGame> m_games;

    HotGamesSkeleton* m_skeleton = nullptr;
    QWidget* m_failedView = nullptr;
    AppButton* m_retry = nullptr;
    QWidget* m_emptyView = nullptr;
    ThemedLabel* m_emptyLabel = nullptr;
    GameGrid* m_grid = nullptr;
};

} // namespace orvo
