#pragma once

#include "models/chat/chat_begin.h"
#include "models/chat/chat_message.h"

#include <QDate>

namespace orvo {

// The display rows of the chat history, top to bottom: the header (only with a ChatBegin and no
// older pages), then per group its date divider (when the date differs from the previous
// group's), the group's head with its first content, and one row per further content.
enum class ChatRowKind { Header, DateDivider, GroupHead, Content };

// One row as its painter sees it. The pointers point into the model's records and stay valid
// until the model changes.
struct ChatRow {
    ChatRowKind kind = ChatRowKind::Content;
    const ChatBegin* chatBegin = nullptr; // Header
    QDate date;                           // DateDivider and the group's rows: the day of the date key
    const ChatMessage* message = nullptr; // GroupHead: the group's first message; Content: its message
    int contentIndex = -1; // into message->messages(); -1 for a head whose message has no content

    // The content this row draws, or null.
    const ChatMessageContent* content() const {
        return message && contentIndex >= 0 && contentIndex < message->messages().size()
                   ? &message->messages()[contentIndex]
                   : nullptr;
    }
};

} // namespace orvo
