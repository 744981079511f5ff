#pragma once

#include "models/chat/chat_begin.h"
#include "models/chat/chat_message.h"
#include "models/chat/chat_message_group.h"
#include "widgets/chat/chat_row.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <optional>
#include <vector>

namespace orvo {

// The chat history as display rows (see ChatRowKind): the host's messages grouped by date and
// consecutive sender. It holds the host's list by implicit sharing and never copies a record.
//
// A new list, header or page flag is diffed against the rows shown, never reset: rows that stay
// equal keep their place and are not reported; new messages at index 0 insert rows at the
// bottom, an older page inserts rows at the top, and a message replaced by one with the same id
// reports only its own rows as changed. Each change is bracketed by aboutToUpdate() and
// updated(), so a view can hold its first visible row in place across it.
//
// Pushed and sent messages take their own paths, in time independent of the history's length:
// prependMessages() groups only the tail they touch and inserts their rows at the bottom, and
// replaceMessage() reports only the rows of the message it replaces.
class ChatHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // ChatRowKind as int
        MessageIdRole,               // the row's message id; empty for the header and dividers
        ContentIndexRole,
    };

    explicit ChatHistoryModel(QObject* parent = nullptr);
    ~ChatHistoryModel() override;

    // Newest first, as the hosts keep it.
    void setMessages(QList<ChatMessage> messages);
    void setChatBegin(std::optional<ChatBegin> chatBegin);
    void setHasMore(bool hasMore);
    // Messages newer than every one held (newest first), as one insertion.
    void prependMessages(const QList<ChatMessage>& newestFirst);
    // Puts `message` in place of the newest one with its id; false when none has it.
    bool replaceMessage(const ChatMessage& message);

    const QList<ChatMessage>& messages() const { return m_state.messages; }
    const std::optional<ChatBegin>& chatBegin() const { return m_state.chatBegin; }
    bool hasMore() const { return m_state.hasMore; }

    ChatRow row(int index) const;
    // The row that draws content `contentIndex` of the message `messageId` (a group head for the
    // first content of a group), searched outwards from `near`; -1 when there is none.
    int findRow(const QString& messageId, int contentIndex, int near = 0) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void aboutToUpdate();
    void updated();

private:
    struct Entry {
        ChatRowKind kind;
        int run;           // index into the runs; -1 for the header
        qsizetype message; // oldest-first index of the message; -1 for the header and dividers
        int content;
    };
    struct State {
        QList<ChatMessage> messages; // newest first
        std::optional<ChatBegin> chatBegin;
        bool hasMore = false;
        QList<ChatMessageRun> runs;
        std::vector<Entry> rows;
        QSet<QDate> dates; // of the runs
    };

    // The groups and rows of the state's inputs.
    static void build(State& state);
    // Regroups `next` and moves to it, reporting the rows that differ from the current ones.
    void apply(State next);
    // Whether messages newer than all of `state` (newest first) group after its last group
    // without a regrouping: each is of the last group's day or of a day not shown yet.
    static bool joinsTail(const State& state, const QList<ChatMessage>& newestFirst);
    // Adds `message` as the newest to the messages and groups of `state`, and its rows to `rows`.
    static void appendNewest(State& state, const ChatMessage& message, std::vector<Entry>& rows);

    State m_state;
};

} // namespace orvo
