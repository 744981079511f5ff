#pragma once

#include "models/cloud_server/game.h"

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>

namespace orvo {

// The games of the game picker, one row each; the record under GameRole.
class GameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int GameRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void setGames(QList<Game> games);
    const QList<Game>& games() const { return m_games; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Game> m_games;
};

// The games whose title or name holds the search text, compared in lower case and untrimmed, in
// list order; all of them for an empty text. A keystroke filters the rows, it builds no widget.
class GameFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSearchText(const QString& text);
    const QString& searchText() const { return m_search; }

    static bool matches(const Game& game, const QString& lowerSearch);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_search;
    QString m_lower;
};

} // namespace orvo
