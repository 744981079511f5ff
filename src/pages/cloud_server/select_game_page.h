#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/game.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QStackedLayout;

namespace orvo {

class GameCardDelegate;
class GameFilterModel;
class GameListModel;
class NestsApi;

// The first step of buying a server: the games on offer in a searchable grid. The grid is one
// list view in icon mode over a filtering model, so a keystroke filters rows and builds no
// widget; as many columns of at least 150 as fit share the width, cards 150:230. A click goes to
// the purchase page of that game, its title carried as one path segment.
class SelectGamePage : public QWidget {
    Q_OBJECT
public:
    explicit SelectGamePage(std::function<void()> onBack, QWidget* parent = nullptr);
    ~SelectGamePage() override;

    const ListLoad<Game>& games() const { return m_games; }
    QLineEdit* searchField() const { return m_search; }
    QListView* gameView() const { return m_view; }
    const GameFilterModel& filteredGames() const { return *m_filter; }
    GameCardDelegate& delegate() const { return *m_delegate; }
    // The view shown in the game area now: the placeholders, the error view, the empty text or the grid.
    QWidget* contentView() const;
    QString emptyText() const;

    void _fetchGames();
    void _navigateToPackagePage(qint64 gameId, const QString& description);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<QList<Game>> requestGames();
    void _buildGameList();
    void placeCells();

    std::function<void()> m_onBack;
    std::unique_ptr<NestsApi> m_api;
    ListLoad<Game> m_games;
    bool m_fetchStarted = false;
    QLineEdit* m_search;
    GameListModel* m_model;
    GameFilterModel* m_filter;
    QListView* m_view;
    GameCardDelegate* m_delegate;
    QStackedLayout* m_stack;
    QWidget* m_skeleton;
    QWidget* m_errorBox;
    QWidget* m_error = nullptr;
    QLabel* m_empty;
};

} // namespace orvo
