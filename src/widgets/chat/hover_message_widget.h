#pragma once

#include "widgets/chat/chat_message_content_box.h"

#include <QDateTime>
#include <QRect>

class QPainter;

namespace orvo {

class ChatRowResources;

// A further content of a group, one row of `_buildRemainingMessages`: a 42 px column at the
// left, then the content. The column shows the sending spinner (12 × 12, stroke 2, primary
// colour, 8 px to its right, vertically centred) while the message is being sent, otherwise the
// content's time as "HH:mm" while the mouse is over the row, otherwise nothing.
class HoverMessageWidget {
public:
    static constexpr int kTimeColumn = 42;
    static constexpr int kSpinnerSize = 12;
    static constexpr qreal kSpinnerStroke = 2;
    static constexpr int kSpinnerGap = 8;

    HoverMessageWidget(ChatRowResources& resources, const ChatMessageContent* content, bool loading,
                       QPoint topLeft, int width);

    int height() const;
    const ChatMessageContentBox& content() const { return m_content; }
    // Where the spinner turns; empty unless the message is being sent.
    QRect spinnerRect() const;
    void paint(QPainter& painter, bool rowHovered, bool contentHovered, bool withText,
               ChatCardState card = {}) const;

private:
    ChatRowResources& m_resources;
    QDateTime m_time;
    bool m_loading;
    QPoint m_topLeft;
    ChatMessageContentBox m_content;
};

} // namespace orvo
