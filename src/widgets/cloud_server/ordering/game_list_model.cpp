#include "widgets/cloud_server/ordering/game_list_model.h"

namespace orvo {

void GameListModel::setGames(QList<Game> games) {
    beginResetModel();
    m_games = std::move(games);
    endResetModel();
}

int GameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_games.size());
}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_games.size())
        return {};
    const Game& game = m_games[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return game.description;
    case GameRole:
        return QVariant::fromValue(index.row());
    default:
        return {};
    }
}

void GameFilterModel::setSearchText(const QString& text) {
    if (text == m_search)
        return;
    m_search = text;
    m_lower = text.toLower();
    invalidateRowsFilter();
}

bool GameFilterModel::matches(const Game& game, const QString& lowerSearch) {
    return lowerSearch.isEmpty() || game.description.toLower().contains(lowerSearch) ||
           game.name.toLower().contains(lowerSearch);
}

bool GameFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto* games = static_cast<const GameListModel*>(sourceModel());
    return sourceRow < games->games().size() && matches(games->games()[sourceRow], m_lower);
}

} // namespace orvo
