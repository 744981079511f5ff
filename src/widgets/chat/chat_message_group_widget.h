#pragma once

#include "widgets/chat/chat_message_content_box.h"
#include "widgets/chat/chat_row.h"
#include "widgets/chat/chat_row_delegate.h"
#include "widgets/chat/hover_message_widget.h"

#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace orvo {

class ChatRowResources;

// The rows of one message group, laid out for one width:
//   date divider (`_buildDateDivider`): a line, the date key (12 px, selectable) with 16 px on
//     both sides, a second line that stops 16 px before the right edge; 6 px above and below;
//   head (`_buildFirstMessage`): after a 10 px margin the 40 px avatar, 12 px, and a column of
//     the nickname (14 px medium, one line) with the group's time 8 px after it (12 px,
//     selectable), then the group's first content in its highlight and the message's failure
//     line; no hover time; while the message is being sent, the sending spinner 8 px after the
//     time, so the first message of a group shows its state as every later one does;
//   further content (`_buildRemainingMessages`): indented 8 px, a 2 px gap, the content in a
//     HoverMessageWidget, and the failure line indented 45 px.
// The failure line, only for a message whose errorMsg is not "": a 14 px error-outline icon in
// red, 4 px, and errorMsg in 12 px red on one line with an ellipsis, indented 2 px, 2 px below
// the content.
class ChatMessageGroupWidget {
public:
    // Parts of a row under the mouse; the selectable ones are ContentPart, TimePart, DatePart and the
    // game card's nickname and room number.
    enum Part {
        Nothing = 0,
        ContentPart,
        LinkPart,
        ImagePart,
        TimePart,
        DatePart,
        JoinPart,
        CardNicknamePart,
        CardRoomNoPart
    };

    static constexpr int kDividerPadding = 6;
    static constexpr int kDividerTextPadding = 16;
    static constexpr int kDividerEndIndent = 16;
    static constexpr int kHeadTop = 10;
    static constexpr int kAvatarSize = 40;
    static constexpr int kAvatarGap = 12;
    static constexpr int kTimeGap = 8;
    static constexpr int kContentGap = 2;
    static constexpr int kIndent = 8;
    static constexpr int kFailureIndent = 45;
    static constexpr int kFailureGap = 2;
    static constexpr int kFailureIconSize = 14;
    static constexpr int kFailureIconGap = 4;
    static constexpr int kFailureTextIndent = 2;

    ChatMessageGroupWidget(ChatRowResources& resources, const ChatRow& row, int width);

    static int estimateHeight(const ChatRowResources& resources, const ChatRow& row, int width);
    int height() const { return m_height; }

    void paint(QPainter& painter, const ChatRowState& state) const;
    ChatRowHit hit(const QPoint& pos) const;
    std::optional<ChatRowSelectable> selectableAt(const QPoint& pos) const;
    std::optional<ChatRowSelectable> selectable(int part) const;
    QRect spinnerRect() const;
    // The picture at `pos`, if any.
    std::optional<QString> imageAt(const QPoint& pos) const;

    const ChatMessageContentBox& content() const { return m_content; }
    QRect failureRect() const { return m_failure; }

private:
    static int failureHeight(const ChatRowResources& resources, const ChatRow& row);
    void layoutDivider();
    void layoutHead();
    void layoutFurther();
    static ChatCardState cardState(const ChatRowState& state);
    void paintDivider(QPainter& p, bool withText) const;
    void paintHead(QPainter& p, const ChatRowState& state) const;
    void paintFailure(QPainter& p) const;
    QString dateKey() const;
    QString headTime() const;

    ChatRowResources& m_resources;
    const ChatRow& m_row;
    int m_width;
    int m_height = 0;
    ChatMessageContentBox m_content;
    std::optional<HoverMessageWidget> m_further;
    QRect m_date; // the date key's text
    QRect m_name; // the nickname, as drawn (elided)
    QString m_nickname;
    QRect m_time;    // the head's time
    QRect m_spinner; // the head's sending spinner, while its message is sent
    QRect m_failure; // the failure line
};

} // namespace orvo
