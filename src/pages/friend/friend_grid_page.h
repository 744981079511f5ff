#pragma once

#include "api/friend/friend_relation_api.h"
#include "models/friend/friend_info.h"
#include "utils/paged_loader.h"
#include "widgets/friend/list_state_view.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;

namespace orvo {

class ApiService;
class CardGridView;
class FriendListSkeleton;
class ListStateView;
class PullToRefresh;

// The grid of friend cards shared by the online and the all-friends tab: 50 friends a page,
// further pages while scrolling, pull-to-refresh, and on each card the message and delete
// actions. The tabs differ only in what the variant gives.
class FriendGridPage : public QWidget {
    Q_OBJECT
public:
    struct Variant {
        QString name; // the page class, for diagnostics
        // One page of friends.
        std::function<QCoro::Task<PaginationResult<FriendInfo>>(FriendRelationApi& api,
                                                                PaginationParams paging)>
            fetch;
        std::function<QString(const FriendInfo& info)> subtitle;
        std::function<std::optional<bool>(const FriendInfo& info)> statusDot;
        ListState empty;
    };
    static constexpr qint64 kPageSize = 50;

    enum class Shown { Skeleton, Grid, Empty, Error };

    // Grid columns for the view's width: width / 372 rounded up.
    static int columnsFor(int width);
    // Placeholder columns: width / 260 rounded down, held between 1 and 3.
    static int skeletonColumnsFor(int width);
    // A card is a quarter as high as it is wide.
    static int cardHeightFor(int cardWidth) { return cardWidth / 4; }

    ~FriendGridPage() override;

    const QList<FriendInfo>& friends() const { return m_loader->items(); }
    PagedLoader<FriendInfo>& loader() const { return *m_loader; }
    Shown shown() const { return m_shown; }
    CardGridView* grid() const { return m_grid; }
    FriendListSkeleton* skeleton() const { return m_skeleton; }
    ListStateView* stateView() const { return m_state; }
    PullToRefresh* pullToRefresh() const { return m_pull; }
    // What card `index` shows.
    QString subtitleOf(int index) const;
    std::optional<bool> statusDotOf(int index) const;

    // The card actions.
    void openConversation(int index);
    void askDeleteFriend(int index);

protected:
    FriendGridPage(ApiService& api, Variant variant, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    class Cards;
    static QCoro::Task<> deleteFriend(QPointer<FriendGridPage> page, std::shared_ptr<FriendRelationApi> api,
                                      QString userId, QString nickname);
    void refreshView();

    Variant m_variant;
    std::shared_ptr<FriendRelationApi> m_api;
    PagedLoader<FriendInfo>* m_loader;
    std::unique_ptr<Cards> m_cards;
    QStackedLayout* m_stack;
    FriendListSkeleton* m_skeleton;
    CardGridView* m_grid;
    ListStateView* m_state;
    PullToRefresh* m_pull;
    Shown m_shown = Shown::Skeleton;
};

} // namespace orvo
