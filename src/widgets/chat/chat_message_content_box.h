#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

class QPainter;

namespace orvo {

struct ChatMessageContent;
class ChatRowResources;
class ChatTextLayout;

// One content of a message as a box of the row (`_buildMessageContent`): a "text" content is
// its text full width with 4 px padding, an invitation its card left-aligned in a full-width
// box, any other kind nothing. The box is what its hover highlight covers.
struct ChatMessageContentBox {
    static constexpr int kTextPadding = 4;

    QString type;
    QRect box;                            // empty when the content draws nothing
    std::shared_ptr<ChatTextLayout> text; // "text"
    QPoint textOrigin;                    // the text's top-left corner

    // Lays `content` out at `topLeft`, `width` wide.
    static ChatMessageContentBox layout(ChatRowResources& resources, const ChatMessageContent* content,
                                        QPoint topLeft, int width);
    // A cheap guess of the box's height, from the stored text alone.
    static int estimateHeight(const ChatRowResources& resources, const ChatMessageContent* content,
                              int width);

    int height() const { return box.height(); }
    // The highlight (twice for a text: its own and the row's) and the content; `withText` false
    // leaves the text itself out (the selection overlay shows it).
    void paint(QPainter& painter, const ChatRowResources& resources, bool hovered, bool withText) const;
    // The text's rectangle in the row.
    QRect textRect() const;
};

} // namespace orvo
