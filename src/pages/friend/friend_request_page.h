#pragma once

#include "api/friend/friend_ask_api.h"
#include "foundation/guard.h"
#include "models/friend/friend_ask.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QStackedLayout;

namespace orvo {

class ApiService;
class CardGridView;
class FriendListSkeleton;
class ListStateView;
class PullToRefresh;

// "请求": the friend requests addressed to the user ("他人邀请我") and those the user has sent
// ("我发起的邀请") in two sub-tabs, as a grid of request cards; a waiting received request can be
// accepted or refused after a confirmation. Both lists load together when the page is shown;
// "重试", pull-to-refresh and an answer reload the sub-tab on screen. Each list applies only the
// answer of its latest request.
class FriendRequestPage : public QWidget {
    Q_OBJECT
public:
    enum class Shown { Skeleton, Error, Empty, Grid };
    static constexpr int kReceived = 0;
    static constexpr int kSent = 1;

    explicit FriendRequestPage(QWidget* parent = nullptr);
    explicit FriendRequestPage(ApiService& api, QWidget* parent = nullptr);
    ~FriendRequestPage() override;

    // Columns for the content's width: width / 225 rounded down, held between 1 and 4.
    static int columnsFor(int width);

    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    const QList<FriendAsk>& requests(int tab) const { return m_lists[size_t(tab)].items; }
    bool isLoading(int tab) const { return m_lists[size_t(tab)].loading; }
    const std::optional<QString>& errorText(int tab) const { return m_lists[size_t(tab)].error; }
    Shown shown() const { return m_shown; }
    CardGridView* grid() const { return m_grid; }
    FriendListSkeleton* skeleton() const { return m_skeleton; }
    ListStateView* stateView() const { return m_state; }
    PullToRefresh* pullToRefresh() const { return m_pull; }
    QWidget* tabHeader() const;

    // Reloads the sub-tab on screen.
    void refreshCurrentTab();
    // Answers request `index` of the received list after the confirmation: `accept` "ok", else
    // "refuse".
    void answer(int index, bool accept);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Cards;
    class TabHeader;
    struct RequestList {
        QList<FriendAsk> items;
        bool loading = false;
        std::optional<QString> error;
        Generation generation;
    };
    QCoro::Task<> loadBoth();
    QCoro::Task<> refreshTab(int tab);
    QCoro::Task<> runAnswer(FriendAsk ask, bool accept);
    // The page's own confirmation, a modal layer of the overlay host: true only when the action
    // button was pressed.
    QCoro::Task<bool> showConfirmDialog(QString actionLabel, QString message, bool positive, QString title);
    QCoro::Task<QList<FriendAsk>> fetch(int tab);
    void refreshView();

    FriendAskApi m_api;
    std::array<RequestList, 2> m_lists;
    int m_currentTab = kReceived;
    std::unique_ptr<Cards> m_cards;
    TabHeader* m_header;
    QStackedLayout* m_stack;
    FriendListSkeleton* m_skeleton;
    ListStateView* m_state;
    CardGridView* m_grid;
    PullToRefresh* m_pull;
    Shown m_shown = Shown::Skeleton;
};

} // namespace orvo
