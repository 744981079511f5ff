#pragma once

#include "api/channel/channel_son_api.h"
#include "api/channel/channel_son_record_api.h"
#include "api/channel/channel_unread_api.h"
#include "foundation/guard.h"
#include "models/chat/chat_begin.h"
#include "models/chat/chat_message.h"
#include "services/websocket_service.h"
#include "utils/channel_chat_service.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QPropertyAnimation;
class QStackedWidget;

namespace orvo {

class ChatSkeleton;
class ChatWidget;
class MemberList;
class MemberListService;
class TextChannelHeader;
class TextChannelPreviewBanner;
template <class T> class PagedLoader;

// The page of one sub-channel of a server: a header row (type icon, name,
// description, the member panel's toggle), the chat with the sub-channel's
// history and editor, and the server's member panel on the right, which stays
// built (and loading) while hidden. A server the user only previews shows a
// banner to join it. The route keeps one page per server and hands it each
// sub-channel opened: answers for the previous one are then dropped.
class TextChannelPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString channelId READ channelId)
    Q_PROPERTY(QString subChannel READ subChannel)
public:
    static constexpr int kPanelMs = 150;

    TextChannelPage(const QString& channelId, const QString& subChannel, QWidget* parent = nullptr);
    ~TextChannelPage() override;

    // The route opened another server or sub-channel: everything of the open one
    // is dropped and loaded again for the new one; the draft (one per server)
    // stays.
    void setChannel(const QString& channelId, const QString& subChannel);

    const QString& channelId() const { return m_channelId; }
    const QString& subChannel() const { return m_subChannel; }
    const std::optional<channel::ChannelSon>& detail() const { return m_detail; }
    const std::optional<ChatBegin>& chatBegin() const { return m_chatBegin; }
    // Newest first: sent and pushed messages above the loaded history.
    QList<ChatMessage> messages() const;
    bool showsPlaceholder() const;
    bool isMemberPanelShown() const { return m_memberPanelShown; }
    bool isJoining() const { return m_joining; }
    bool canSend() const;
    ChatWidget* chat() const { return m_chat; }
    MemberList* memberList() const { return m_members; }
    QWidget* memberPanel() const { return m_panel; }
    TextChannelHeader* header() const { return m_header; }
    TextChannelPreviewBanner* previewBanner() const { return m_banner; }
    PagedLoader<ChatMessage>& history() const { return *m_history; }

    void toggleMemberList();
    QCoro::Task<> join();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    QCoro::Task<> loadDetail(QString channelId, QString subChannel);
    void newHistory();
    void historyChanged();
    void sendMessage(const Json& ops);
    void onNewMessage(const Json& body);
    // A sent or pushed message goes first, in time independent of the history's length.
    void showNewest(ChatMessage message);
    QCoro::Task<> clearUnread();
    void clearUnreadAfterFrame();
    void scrollToBottomAfterFrame();
    void refresh();
    void placePanel(bool animated);
    void placeBanner();

    QString m_channelId;
    QString m_subChannel;
    ChannelSonApi m_sons;
    ChannelUnreadApi m_unread;
    ChannelChatService m_sender;
    MemberListService& m_memberListService;
    std::unique_ptr<PagedLoader<ChatMessage>> m_history;
    QList<ChatMessage> m_recent; // sent and pushed since the history's first page, newest first
    std::optional<channel::ChannelSon> m_detail;
    std::optional<ChatBegin> m_chatBegin;
    Generation m_detailLoads;
    bool m_memberPanelShown = true;
    bool m_joining = false;
    bool m_wasFirstLoading = false;
    bool m_started = false;
    WebSocketService::ListenerHandle m_newMessages;

    TextChannelHeader* m_header;
    QStackedWidget* m_chatArea;
    ChatSkeleton* m_skeleton;
    ChatWidget* m_chat;
    QWidget* m_panel;
    MemberList* m_members;
    QPropertyAnimation* m_panelAnimation;
    TextChannelPreviewBanner* m_banner;
};

} // namespace orvo
