#pragma once

#include "api/friend/friend_session_api.h"
#include "models/friend/friend_session.h"
#include "models/friend/group_user.h"
#include "utils/paged_loader.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QListView;

namespace orvo {

class PagedRowsModel;

// The members of a group conversation, 20 a page in server order, in the 250 wide column of its
// page: further pages load as the reader nears the end, and while the rows leave the list
// unfilled. A progress row ends the list while more exist. The panel is made when shown and
// discarded when hidden, so each showing starts from page 1.
class GroupRightPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kPageSize = 20;
    static constexpr int kLoadMoreMargin = 40;

    GroupRightPanel(FriendSession session, ApiService& api, QWidget* parent = nullptr);

    // Loads page 1 again and replaces the members; completes once it is applied, or at once while a
    // request runs.
    QCoro::Task<> refresh();

    const FriendSession& session() const { return m_session; }
    const QList<GroupUser>& members() const { return m_loader.items(); }
    PagedLoader<GroupUser>& loader() { return m_loader; }
    QListView* list() const { return m_list; }
    PagedRowsModel* rows() const { return m_rows; }

private:
    FriendSession m_session;
    FriendSessionApi m_api;
    PagedLoader<GroupUser> m_loader;
    QListView* m_list;
    PagedRowsModel* m_rows;
};

} // namespace orvo
