#pragma once

#include "models/chat/chat_message.h"
#include "models/friend/friend_session.h"
#include "services/websocket_service.h"
#include "utils/paged_loader.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;

namespace orvo {

class ApiService;
class ChatSkeleton;
class ChatWidget;
class GroupRightPanel;
class MemberToggleButton;
class UnreadProvider;

// One conversation beside the conversation list: its header, the chat view with the messages
// paged 50 at a time from the server (newest first) and, for groups, the member panel. Nothing is
// drawn until the conversation is known: at once when the navigation passed it along, else once
// the server answers. Pushed messages of this conversation go first as they arrive and, while
// the main window is visible, are marked read. While the page lives, the unread counts know this
// conversation as the open one.
class SessionItemPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString sessionId READ sessionId CONSTANT)
public:
    static constexpr int kPageSize = 50;

    // `session` is the navigation extra: a FriendSession or nothing.
    explicit SessionItemPage(const QString& sessionId, const QVariant& session = {},
                             QWidget* parent = nullptr);
    ~SessionItemPage() override;

    const QString& sessionId() const { return m_sessionId; }
    const std::optional<FriendSession>& session() const { return m_session; }
    const QList<ChatMessage>& messages() const { return m_messages.items(); }
    PagedLoader<ChatMessage>& loader() { return m_messages; }
    bool isMemberPanelShown() const { return m_memberPanelShown; }

    QWidget* content() const { return m_content; }
    QLabel* titleLabel() const { return m_title; }
    QWidget* privateBox() const { return m_privateBox; }
    QWidget* groupActions() const { return m_groupActions; }
    MemberToggleButton* memberToggle() const { return m_memberToggle; }
    ChatWidget* chat() const { return m_chat; }
    ChatSkeleton* chatSkeleton() const { return m_skeleton; }
    // The member panel while shown (groups only).
    GroupRightPanel* memberPanel() const { return m_panel; }

    // The header actions.
    void addFriend();
    void toggleSelectedFriend();
    void toggleRightPanel();
    // The confirm action of "添加好友到群组"; failures reach the dialog.
    QCoro::Task<> addGroupMembers(QStringList userIds);
    // The chat view's send.
    void sendMessage(const Json& ops);

private:
    void afterFirstFrame();
    void listen();
    void setSession(FriendSession session);
    void applySession();
    void syncMessages();
    void onPushedMessage(const Json& body);
    QCoro::Task<> fetchSession();
    QCoro::Task<> refreshSession();

    QString m_sessionId;
    std::optional<FriendSession> m_session;
    ApiService& m_api;
    PagedLoader<ChatMessage> m_messages;
    QPointer<UnreadProvider> m_unread;
    bool m_memberPanelShown = true;
    bool m_awaitingFirstPage = false;
    std::vector<WebSocketService::ListenerHandle> m_listeners;

    QWidget* m_content;
    QLabel* m_title;
    QWidget* m_privateBox;
    QWidget* m_groupActions;
    MemberToggleButton* m_memberToggle;
    QStackedWidget* m_chatStack;
    ChatSkeleton* m_skeleton;
    ChatWidget* m_chat;
    QWidget* m_panelColumn;
    GroupRightPanel* m_panel = nullptr;
};

} // namespace orvo
