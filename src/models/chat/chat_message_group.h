#pragma once

#include "models/chat/chat_message.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvo {

// One run of messages drawn under one avatar and name.
struct ChatMessageGroup {
    QString userId;
    QString nickname;
    std::optional<QString> headPortrait;
    QDateTime createTime; // the first message's
    QString dateKey;
    QList<ChatMessage> messages; // oldest first
};

// "2024-03-05": the year unpadded, month and day with two digits, of the calendar day the time
// holds as stored; no conversion between UTC and local time is made.
QString chatDateKey(const QDate& date);

// A group as a run of consecutive messages of the oldest-first history: every group is one,
// even when a date comes again later.
struct ChatMessageRun {
    qsizetype first = 0;
    qsizetype count = 0;
    QDate date; // of the date key
};

// The grouping of a history of `count` messages, `at(i)` being the i-th oldest, in display
// order: a new group at each change of sender and at each change of date; groups are listed by
// date key in the order each key first appears, so a date seen again later joins its earlier
// groups. One pass; no message is copied.
QList<ChatMessageRun> groupMessageRuns(qsizetype count,
                                       const std::function<const ChatMessage&(qsizetype)>& at);

// The groups of an oldest-first history.
QList<ChatMessageGroup> _groupMessages(const QList<ChatMessage>& messages);

} // namespace orvo
