#pragma once

#include "models/friend/friend_session.h"
#include "services/websocket_service.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <vector>

class QListView;
class QStackedWidget;

namespace orvo {

class ApiService;
class MessageItem;
class SearchField;
class SessionListModel;
class SkeletonScreen;
class UnreadProvider;

// The "/friend" shell: a 260 wide column with the search field and the add button, the "好友"
// entry and the conversation list, beside the page of the nested route (the friend tabs or a
// conversation). The list shows the cached conversations first, then the server's, whose unread
// counts it hands to the unread counts; three push messages keep it current while the page
// lives. The search field filters the shown rows by title.
class FriendPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 260;

    explicit FriendPage(QWidget* child, QWidget* parent = nullptr);
    ~FriendPage() override;

    // The nested route's conversation id (empty: the friend tabs).
    void setSelectedSessionId(const QString& id);
    const QString& selectedSessionId() const { return m_selectedId; }
    bool isFriendsEntrySelected() const { return m_selectedId.isEmpty(); }
    bool isLoading() const { return m_loading; }
    const QList<FriendSession>& sessions() const;
    QListView* list() const { return m_list; }
    SkeletonScreen* skeleton() const { return m_skeleton; }
    SearchField* searchField() const { return m_search; }
    // The "no match" text that stands in for the list while a search hides every row.
    QWidget* noMatch() const { return m_noMatch; }
    QWidget* addButton() const { return m_addButton; }
    QWidget* friendsEntry() const { return m_friendsEntry; }

    // A tap on a row: marks it read first when it has unread messages, then opens it.
    QCoro::Task<> openSession(QString id);
    // Leaves the list at once, then the cache and the server.
    QCoro::Task<> closeSession(QString id);
    // The confirmed "退出群组".
    QCoro::Task<> exitGroup(QString id);
    // The confirm action of "创建群组".
    QCoro::Task<> createGroup(QStringList userIds);
    // The row's right-click menu.
    void showRowMenu(const QString& id, const QPoint& globalPos);
    void showAddMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> loadSessions();
    QCoro::Task<> loadFriendRequestCount();
    QCoro::Task<> refreshSession(QString id);
    QCoro::Task<> deleteSession(QString id);
    void applyFilter();
    void listen();

    ApiService& m_api;
    UnreadProvider& m_unread;
    SessionListModel* m_model;
    MessageItem* m_delegate;
    SearchField* m_search;
    QWidget* m_addButton;
    QWidget* m_friendsEntry;
    QStackedWidget* m_stack;
    SkeletonScreen* m_skeleton;
    QListView* m_list;
    QWidget* m_noMatch;
    QString m_selectedId;
    bool m_loading = true;
    bool m_friendsHovered = false;
    std::vector<WebSocketService::ListenerHandle> m_listeners;
};

} // namespace orvo
