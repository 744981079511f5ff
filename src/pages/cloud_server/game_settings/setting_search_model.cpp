#include "pages/cloud_server/game_settings/setting_search_model.h"

namespace orvo {

void SettingSearchModel::setResults(QList<SettingSearchResult> results, QString query) {
    beginResetModel();
    m_results = std::move(results);
    m_query = std::move(query);
    endResetModel();
}

int SettingSearchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_results.size());
}

QVariant SettingSearchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_results[index.row()].title;
    return {};
}

} // namespace orvo
