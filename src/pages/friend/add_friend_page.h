#pragma once

#include "api/user/user_api.h"
#include "foundation/guard.h"
#include "models/friend/user_search_result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <vector>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace orvo {

class AppButton;
class ApiService;
class ListStateView;
class SearchField;
class Spinner;

// "添加好友": searches users by nickname and opens the friend-request dialog for one of them.
// A search trims the text and searches nothing when nothing is left; when searches overlap only
// the last one started is shown, and a failed search keeps the results shown before.
class AddFriendPage : public QWidget {
    Q_OBJECT
public:
    enum class Shown { Spinner, Results, Empty };

    explicit AddFriendPage(QWidget* parent = nullptr);
    explicit AddFriendPage(ApiService& api, QWidget* parent = nullptr);
    ~AddFriendPage() override;

    SearchField* searchField() const { return m_field; }
    AppButton* searchButton() const { return m_button; }
    ListStateView* stateView() const { return m_state; }
    const std::vector<UserSearchResult>& results() const { return m_results; }
    bool isSearching() const { return m_searching; }
    bool hasSearched() const { return m_hasSearched; }
    Shown shown() const { return m_shown; }
    // The "添加" buttons of the result rows, in order.
    QList<AppButton*> addButtons() const;

    void search();

private:
    QCoro::Task<> runSearch(QString text);
    void refreshView();
    void rebuildRows();

    UserApi m_api;
    std::vector<UserSearchResult> m_results;
    bool m_searching = false;
    bool m_hasSearched = false;
    Generation m_searches;
    SearchField* m_field;
    AppButton* m_button;
    QStackedLayout* m_stack;
    Spinner* m_spinner;
    QScrollArea* m_scroll;
    QWidget* m_rows;
    QVBoxLayout* m_rowLayout;
    ListStateView* m_state;
    Shown m_shown = Shown::Empty;
};

} // namespace orvo
