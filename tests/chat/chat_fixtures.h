#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace orvo::test {

// A received "text" message of one line, built as every host builds one.
inline ChatMessage chatMessage(const QString& id, const QString& userId, const QDateTime& time,
                               const QString& text = QStringLiteral("你好"), bool loading = false) {
    const QString content = dumpJsonText(Json::array({Json{{"insert", text + "\n"}}}));
    return ChatMessage{id,
                       userId,
                       QStringLiteral("用户") + userId,
                       QStringLiteral("http://127.0.0.1/dev/media/avatar/%1.png").arg(userId),
                       content,
                       time,
                       QStringLiteral("text"),
                       userId,
                       QStringLiteral("用户") + userId,
                       {ChatMessageContent{QStringLiteral("text"), content, time, true}},
                       loading,
                       QString()};
}

// A message of one content whose stored text is `content` as it is (a delta op list's JSON, HTML,
// plain text or an invitation's JSON).
inline ChatMessage chatMessageOf(const QString& id, const QString& userId, const QDateTime& time,
                                 const QString& content, const QString& type = QStringLiteral("text"),
                                 bool loading = false, const QString& errorMsg = QString()) {
    return ChatMessage{id,
                       userId,
                       QStringLiteral("用户") + userId,
                       std::nullopt,
                       content,
                       time,
                       type,
                       userId,
                       QStringLiteral("用户") + userId,
                       {ChatMessageContent{type, content, time, true}},
                       loading,
                       errorMsg};
}

// The JSON text of a delta document.
inline QString deltaText(const Json& ops) {
    return dumpJsonText(ops);
}

// A time at a fixed UTC offset, so no test depends on the machine's zone.
inline QDateTime at(int year, int month, int day, int hour, int minute, int offsetHours = 8) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(offsetHours * 3600));
}

// `count` messages, oldest first, by `authors` authors in turn every `perAuthor` messages, one
// minute apart from `start`; newest first when `newestFirst`.
inline QList<ChatMessage> chatHistory(int count, const QDateTime& start, int authors = 3, int perAuthor = 2,
                                      bool newestFirst = true, int firstId = 1) {
    QList<ChatMessage> out;
    for (int i = 0; i < count; ++i) {
        const QString author = QString::number(10001 + (i / perAuthor) % authors);
        out.append(chatMessage(QString::number(firstId + i), author, start.addSecs(60 * i),
                               QStringLiteral("第 %1 条消息").arg(firstId + i)));
    }
    if (newestFirst)
        std::reverse(out.begin(), out.end());
    return out;
}

} // namespace orvo::test
