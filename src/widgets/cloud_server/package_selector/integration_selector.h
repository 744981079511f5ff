#pragma once

#include "models/cloud_server/integration.h"
#include "utils/paged_loader.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>

class QLineEdit;

namespace orvo {

class AppButton;
class CloudServerIntegrationApi;
class IntegrationCard;
class ResponsiveGridLayout;

// The integration packages of one game family, searchable and loaded ten a page: a search box,
// the card grid (square cells, as many columns as fit 250 plus a gap, rounded up), and
// "加载更多" with the pages loaded so far. While nothing is shown yet the placeholder grid, after
// a failed first page the error view with "重试", with no packages "暂无可用整合包"; cards
// shown stay while page 1 loads again. A typed search waits 300 ms; another game id loads page 1
// again with the same search. Pages append their cards without touching the ones shown. After a
// page with packages, while the page holds no integration id, the first package is reported
// once, on the next turn of the event loop.
class IntegrationSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kPageSize = 10;

    explicit IntegrationSelector(const QString& gameId, const QString& integrationId = {},
                                 QWidget* parent = nullptr);
    ~IntegrationSelector() override;

    void setGameId(const QString& gameId);
    void setIntegrationId(const QString& integrationId);
    QString gameId() const { return m_gameId; }
    QString integrationId() const { return m_integrationId; }
    void setSearchDelay(std::chrono::milliseconds delay);

    const PagedLoader<Integration>& loader() const { return *m_loader; }
    QLineEdit* searchField() const { return m_search; }
    AppButton* loadMoreButton() const { return m_loadMore; }
    const QList<IntegrationCard*>& cards() const { return m_cards; }
    // The view shown now in place of the grid, or the grid itself.
    QWidget* contentView() const;

    // The button's text for the pages loaded so far.
    QString loadMoreText() const;
    void _loadMoreIntegrations();

signals:
    void integrationSelected(const QString& integrationId);

private:
    void onChanged();
    void applyAnswer(qint64 page);
    void showView();
    void dropPlaceholder();
    void pickFirst();
    void retry();

    std::unique_ptr<CloudServerIntegrationApi> m_api;
    PagedLoader<Integration>* m_loader;
    QString m_gameId;
    QString m_integrationId;
    bool m_hasResult = false;
    qint64 m_totalPages = 0;
    qint64 m_answeredPage = 0; // an answer waiting to be shown, by page; 0 for none
    quint64 m_answers = 0;
    QLineEdit* m_search;
    QWidget* m_grid;
    ResponsiveGridLayout* m_gridLayout;
    QWidget* m_placeholder = nullptr; // skeleton, error view or empty text
    QWidget* m_placeholderBox;
    AppButton* m_loadMore;
    QList<IntegrationCard*> m_cards;
};

} // namespace orvo
