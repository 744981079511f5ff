#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message.h"
#include "utils/game_room_chat_service.h"

#include <QList>
#include <QWidget>
#include <memory>

namespace orvo {

class ChatWidget;
class CustomTooltip;
template <class T> class PagedLoader;

// The chat of a room's page: its history, newest first, loaded 50 entries a page as the user
// scrolls to the top; the user's messages shown at once and marked sent or failed; the entries
// pushed to the room; and the toggle between a small and a large chat area.
class RoomChatSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScrollAfterToggleMs = 300;

    RoomChatSection(ApiService& api, QString roomId, QWidget* parent = nullptr);
    ~RoomChatSection() override;

    // Asks for the first history page.
    void start();
    // A "game_room_chat" push: the entry goes to the front.
    void handleChatPush(const Json& body);
    void sendMessage(const Json& ops);
    // Flips between the small and the large chat area; the history is scrolled to its end once
    // the area has grown or shrunk.
    void toggleSize();

    bool isSmall() const { return m_small; }
    QList<ChatMessage> messages() const;
    PagedLoader<ChatMessage>& history() const { return *m_history; }
    ChatWidget* chat() const { return m_chat; }
    QString sizeToggleTooltip() const;

signals:
    void sizeChanged(bool small);

private:
    void historyChanged();
    void scrollToBottomAfterFrame();
    QCoro::Task<> scrollAfterToggle();

    QString m_roomId;
    GameRoomChatService m_sender;
    std::unique_ptr<PagedLoader<ChatMessage>> m_history;
    ChatWidget* m_chat;
    QWidget* m_toggle;
    CustomTooltip* m_toggleHint;
    bool m_small = true;
    bool m_wasFirstLoading = false;
};

} // namespace orvo
