#pragma once

#include "api/user/user_blacklist_api.h"
#include "models/user/user_blacklist.h"
#include "utils/paged_loader.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class QStackedLayout;

namespace orvo {

class ApiService;
class CardGridView;
class ListStateView;
class Spinner;

// "黑名单": the users the signed-in user has blocked, 50 a page in a grid of cards, further
// pages while scrolling; each card unblocks its user after a confirmation.
class BlackListPage : public QWidget {
    Q_OBJECT
public:
    enum class Shown { Spinner, Grid, Empty, Error };
    static constexpr qint64 kPageSize = 50;

    explicit BlackListPage(QWidget* parent = nullptr);
    explicit BlackListPage(ApiService& api, QWidget* parent = nullptr);
    ~BlackListPage() override;

    // Columns for the view's width: width / 372 rounded up.
    static int columnsFor(int width);

    const QList<UserBlacklist>& entries() const { return m_loader->items(); }
    PagedLoader<UserBlacklist>& loader() const { return *m_loader; }
    Shown shown() const { return m_shown; }
    CardGridView* grid() const { return m_grid; }
    ListStateView* stateView() const { return m_state; }

    // Asks to unblock the entry with `entryId`; nothing when it is not shown.
    void askUnblock(const QString& entryId);

private:
    class Cards;
    static QCoro::Task<> unblock(QPointer<BlackListPage> page, std::shared_ptr<UserBlacklistApi> api,
                                 QString entryId);
    void refreshView();

    std::shared_ptr<UserBlacklistApi> m_api;
    PagedLoader<UserBlacklist>* m_loader;
    std::unique_ptr<Cards> m_cards;
    QStackedLayout* m_stack;
    Spinner* m_spinner;
    CardGridView* m_grid;
    ListStateView* m_state;
    Shown m_shown = Shown::Spinner;
};

} // namespace orvo
