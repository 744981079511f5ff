#include "models/chat/chat_message_group.h"

#include <QHash>
#include <vector>

namespace orvo {

QString chatDateKey(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QList<ChatMessageRun> groupMessageRuns(qsizetype count,
                                       const std::function<const ChatMessage&(qsizetype)>& at) {
    std::vector<QList<ChatMessageRun>> byDate; // in order of first appearance
    QHash<QDate, qsizetype> slotOf;
    qsizetype slot = -1;
    QDate date;
    const QString* sender = nullptr; // forgotten at every change of date
    for (qsizetype i = 0; i < count; ++i) {
        const ChatMessage& message = at(i);
        const QDate day = message.createDate();
        if (slot < 0 || day != date) {
            date = day;
            slot = slotOf.value(day, -1);
            if (slot < 0) {
                slot = static_cast<qsizetype>(byDate.size());
                slotOf.insert(day, slot);
                byDate.emplace_back();
            }
            sender = nullptr;
        }
        if (!sender || !sameChatText(message.userId(), *sender)) {
            byDate[static_cast<size_t>(slot)].append(ChatMessageRun{i, 0, day});
            sender = &message.userId();
        }
        ++byDate[static_cast<size_t>(slot)].last().count;
    }
    QList<ChatMessageRun> runs;
    for (const QList<ChatMessageRun>& day : byDate)
        runs.append(day);
    return runs;
}

QList<ChatMessageGroup> _groupMessages(const QList<ChatMessage>& messages) {
    const QList<ChatMessageRun> runs = groupMessageRuns(
        messages.size(), [&messages](qsizetype i) -> const ChatMessage& { return messages[i]; });
    QList<ChatMessageGroup> groups;
    groups.reserve(runs.size());
    for (const ChatMessageRun& run : runs) {
        const ChatMessage& first = messages[run.first];
        groups.append(ChatMessageGroup{first.userId(), first.nickname(), first.headPortrait(),
                                       first.createTime(), chatDateKey(run.date),
                                       messages.mid(run.first, run.count)});
    }
    return groups;
}

} // namespace orvo
