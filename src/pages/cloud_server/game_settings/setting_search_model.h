#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace orvo {

// One setting found by the game settings search: where it lives and what the row shows.
struct SettingSearchResult {
    int tabIndex = 0;
    int settingIndex = 0; // in its group
    QString settingId;
    QString title;
    QString desc;
    QString groupName;
};

// The search results of the game settings page. The rows are replaced as a whole at each
// keystroke; the delegate cuts the highlighted pieces only for the rows it paints.
class SettingSearchModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setResults(QList<SettingSearchResult> results, QString query);
    const QList<SettingSearchResult>& results() const { return m_results; }
    const QString& query() const { return m_query; }
    const SettingSearchResult& result(int row) const { return m_results.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<SettingSearchResult> m_results;
    QString m_query;
};

} // namespace orvo
