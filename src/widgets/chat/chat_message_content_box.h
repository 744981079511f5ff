#pragma once

#include "models/chat/invite_contents.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QPainter;

namespace orvo {

struct ChatMessageContent;
class ChatRowResources;
class ChatTextLayout;

// How an invitation card is drawn now.
struct ChatCardState {
    bool joining = false;
    bool buttonHovered = false;
    int overlaid = 0; // the game card's selectable text the overlay shows: 1 nickname, 2 room number
};

// One content of a message as a box of the row (`_buildMessageContent`): a "text" content is
// its text full width with 4 px padding, an invitation its card left-aligned in a full-width
// box, any other kind nothing. The box is what its hover highlight covers.
struct ChatMessageContentBox {
    static constexpr int kTextPadding = 4;

    QString type;
    QRect box;                                         // empty when the content draws nothing
    std::shared_ptr<ChatTextLayout> text;              // "text"
    QPoint textOrigin;                                 // the text's top-left corner
    std::optional<ChannelInviteContent> channelInvite; // "channel_invite"
    std::optional<GameInviteContent> gameInvite;       // "game_invite"

    // Lays `content` out at `topLeft`, `width` wide.
    static ChatMessageContentBox layout(ChatRowResources& resources, const ChatMessageContent* content,
                                        QPoint topLeft, int width);
    // A cheap guess of the box's height, from the stored text alone.
    static int estimateHeight(const ChatRowResources& resources, const ChatMessageContent* content,
                              int width);

    int height() const { return box.height(); }
    // The highlight (twice for a text: its own and the row's) and the content; `withText` false
    // leaves the text itself out (the selection overlay shows it).
    void paint(QPainter& painter, const ChatRowResources& resources, bool hovered, bool withText,
               ChatCardState card = {}) const;
    // The text's rectangle in the row.
    QRect textRect() const;
    // An invitation card's join button; empty for other contents and for an expired card.
    QRect joinButtonRect() const;
    // The card's join button takes a press now.
    bool canJoin(bool joining) const;
    // The game card's selectable nickname and room number.
    QRect cardNicknameRect() const;
    QRect cardRoomNoRect() const;
};

} // namespace orvo
