#include "widgets/chat/chat_history_model.h"

namespace orvo {

ChatHistoryModel::ChatHistoryModel(QObject* parent) : QAbstractListModel(parent) {}

ChatHistoryModel::~ChatHistoryModel() = default;

namespace {

const ChatMessage& messageAt(const QList<ChatMessage>& newestFirst, qsizetype oldestFirst) {
    return newestFirst[newestFirst.size() - 1 - oldestFirst];
}

// What a further content's row draws of its message is the same.
bool sameContentRow(const ChatMessage& a, const ChatMessage& b, int content) {
    return a.isSharedWith(b) || (sameChatText(a.id(), b.id()) && a.loading() == b.loading() &&
                                 sameChatText(a.errorMsg(), b.errorMsg()) &&
                                 (a.messages().isSharedWith(b.messages()) ||
                                  a.messages().value(content) == b.messages().value(content)));
}

// What a group's head draws of its first message is the same. The author fields and the time
// show only here; they also group the messages, so a change elsewhere moves the rows around.
bool sameHeadRow(const ChatMessage& a, const ChatMessage& b, int content) {
    return a.isSharedWith(b) || (sameContentRow(a, b, content) && sameChatText(a.nickname(), b.nickname()) &&
                                 a.headPortrait().has_value() == b.headPortrait().has_value() &&
                                 (!a.headPortrait() || sameChatText(*a.headPortrait(), *b.headPortrait())) &&
                                 a.createTime() == b.createTime());
}

} // namespace

ChatRow ChatHistoryModel::row(int index) const {
    const Entry& entry = m_state.rows[static_cast<size_t>(index)];
    ChatRow row;
    row.kind = entry.kind;
    if (entry.kind == ChatRowKind::Header) {
        row.chatBegin = &*m_state.chatBegin;
        return row;
    }
    row.date = m_state.runs[entry.run].date;
    if (entry.message >= 0) {
        row.message = &messageAt(m_state.messages, entry.message);
        row.contentIndex = entry.content;
    }
    return row;
}

int ChatHistoryModel::findRow(const QString& messageId, int contentIndex, int near) const {
    const int count = rowCount();
    auto matches = [&](int i) {
        const Entry& e = m_state.rows[static_cast<size_t>(i)];
        return e.message >= 0 && e.content == contentIndex &&
               messageAt(m_state.messages, e.message).id() == messageId;
    };
    near = qBound(0, near, qMax(0, count - 1));
    for (int d = 0; d < count; ++d) {
        if (near - d < 0 && near + d >= count)
            break;
        if (near - d >= 0 && matches(near - d))
            return near - d;
        if (d > 0 && near + d < count && matches(near + d))
            return near + d;
    }
    return -1;
}

int ChatHistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_state.rows.size());
}

QVariant ChatHistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ChatRow r = row(index.row());
    switch (role) {
    case KindRole:
        return static_cast<int>(r.kind);
    case MessageIdRole:
        return r.message ? r.message->id() : QString();
    case ContentIndexRole:
        return r.contentIndex;
    default:
        return {};
    }
}

void ChatHistoryModel::setMessages(QList<ChatMessage> messages) {
    apply(State{std::move(messages), m_state.chatBegin, m_state.hasMore, {}, {}, {}});
}

void ChatHistoryModel::setChatBegin(std::optional<ChatBegin> chatBegin) {
    apply(State{m_state.messages, std::move(chatBegin), m_state.hasMore, {}, {}, {}});
}

void ChatHistoryModel::setHasMore(bool hasMore) {
    apply(State{m_state.messages, m_state.chatBegin, hasMore, {}, {}, {}});
}

void ChatHistoryModel::prependMessages(const QList<ChatMessage>& newestFirst) {
    if (newestFirst.isEmpty())
        return;
    if (!joinsTail(m_state, newestFirst)) {
        apply(State{newestFirst + m_state.messages, m_state.chatBegin, m_state.hasMore, {}, {}, {}});
        return;
    }
    emit aboutToUpdate();
    // The rows shown keep their oldest-first indices and dates: the new messages and groups are
    // added first, their rows then inserted at the end.
    std::vector<Entry> added;
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i)
        appendNewest(m_state, newestFirst[i], added);
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    m_state.rows.insert(m_state.rows.end(), added.begin(), added.end());
    endInsertRows();
    emit updated();
}

bool ChatHistoryModel::joinsTail(const State& state, const QList<ChatMessage>& newestFirst) {
    bool hasLast = !state.runs.isEmpty();
    if (hasLast && state.runs.last().first + state.runs.last().count != state.messages.size())
        return false; // the newest message is not in the last group
    QDate lastDay = hasLast ? state.runs.last().date : QDate();
    QSet<QDate> fresh;
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i) {
        const QDate day = newestFirst[i].createDate();
        if (hasLast && day == lastDay)
            continue;
        if (state.dates.contains(day) || fresh.contains(day))
            return false;
        fresh.insert(day);
        lastDay = day;
        hasLast = true;
    }
    return true;
}

void ChatHistoryModel::appendNewest(State& state, const ChatMessage& message, std::vector<Entry>& rows) {
    const qsizetype index = state.messages.size(); // oldest first
    const QDate day = message.createDate();
    const bool sameDay = !state.runs.isEmpty() && state.runs.last().date == day;
    const bool joins =
        sameDay && sameChatText(messageAt(state.messages, index - 1).userId(), message.userId());
    state.messages.prepend(message);
    const int contents = static_cast<int>(message.messages().size());
    int c = 0;
    if (joins) {
        ++state.runs.last().count;
    } else {
        state.runs.append(ChatMessageRun{index, 1, day});
        state.dates.insert(day);
        const int run = static_cast<int>(state.runs.size()) - 1;
        if (!sameDay)
            rows.push_back(Entry{ChatRowKind::DateDivider, run, -1, -1});
        rows.push_back(Entry{ChatRowKind::GroupHead, run, index, contents > 0 ? 0 : -1});
        c = 1;
    }
    const int run = static_cast<int>(state.runs.size()) - 1;
    for (; c < contents; ++c)
        rows.push_back(Entry{ChatRowKind::Content, run, index, c});
}

bool ChatHistoryModel::replaceMessage(const ChatMessage& message) {
    const QList<ChatMessage>& messages = m_state.messages;
    qsizetype at = -1; // newest first
    for (qsizetype i = 0; i < messages.size() && at < 0; ++i)
        if (sameChatText(messages[i].id(), message.id()))
            at = i;
    if (at < 0)
        return false;
    const ChatMessage& old = messages[at];
    // The grouping reads the author and the day, the rows the number of contents: a change
    // of those moves rows, which only a regrouping places.
    if (!sameChatText(old.userId(), message.userId()) || old.createDate() != message.createDate() ||
        old.messages().size() != message.messages().size()) {
        QList<ChatMessage> next = messages;
        next[at] = message;
        setMessages(std::move(next));
        return true;
    }
    const qsizetype oldestFirst = messages.size() - 1 - at;
    const int last = rowCount() - 1;
    int firstRow = -1;
    int lastRow = -1;
    // The message's rows are next to each other; recent messages lie near the end.
    for (int i = last; i >= 0; --i) {
        const Entry& e = m_state.rows[static_cast<size_t>(i)];
        if (e.message == oldestFirst) {
            lastRow = lastRow < 0 ? i : lastRow;
            firstRow = i;
        } else if (firstRow >= 0) {
            break;
        }
    }
    emit aboutToUpdate();
    m_state.messages[at] = message;
    if (firstRow >= 0)
        emit dataChanged(index(firstRow), index(lastRow));
    emit updated();
    return true;
}

void ChatHistoryModel::build(State& state) {
    const QList<ChatMessage>& messages = state.messages;
    state.runs = groupMessageRuns(
        messages.size(), [&messages](qsizetype i) -> const ChatMessage& { return messageAt(messages, i); });
    const QList<ChatMessageRun>& runs = state.runs;
    std::vector<Entry>& rows = state.rows;
    const bool header = state.chatBegin.has_value() && !state.hasMore;
    rows.clear();
    rows.reserve(static_cast<size_t>(messages.size() + runs.size() + 1));
    state.dates.clear();
    for (const ChatMessageRun& run : runs)
        state.dates.insert(run.date);
    if (header)
        rows.push_back(Entry{ChatRowKind::Header, -1, -1, -1});
    for (int r = 0; r < runs.size(); ++r) {
        const ChatMessageRun& run = runs[r];
        if (r == 0 || runs[r - 1].date != run.date)
            rows.push_back(Entry{ChatRowKind::DateDivider, r, -1, -1});
        for (qsizetype m = run.first; m < run.first + run.count; ++m) {
            const int contents = static_cast<int>(messageAt(messages, m).messages().size());
            int c = 0;
            if (m == run.first) {
                rows.push_back(Entry{ChatRowKind::GroupHead, r, m, contents > 0 ? 0 : -1});
                c = 1;
            }
            for (; c < contents; ++c)
                rows.push_back(Entry{ChatRowKind::Content, r, m, c});
        }
    }
}

void ChatHistoryModel::apply(State next) {
    build(next);

    const State& old = m_state;
    auto sameKey = [&](const Entry& a, const Entry& b) {
        if (a.kind != b.kind)
            return false;
        switch (a.kind) {
        case ChatRowKind::Header:
            return true;
        case ChatRowKind::DateDivider:
            return old.runs[a.run].date == next.runs[b.run].date;
        default:
            return a.content == b.content && sameChatText(messageAt(old.messages, a.message).id(),
                                                          messageAt(next.messages, b.message).id());
        }
    };
    auto sameRow = [&](const Entry& a, const Entry& b) {
        if (a.kind != b.kind || a.content != b.content)
            return false;
        switch (a.kind) {
        case ChatRowKind::Header:
            return *old.chatBegin == *next.chatBegin;
        case ChatRowKind::DateDivider:
            return old.runs[a.run].date == next.runs[b.run].date;
        case ChatRowKind::GroupHead:
            return sameHeadRow(messageAt(old.messages, a.message), messageAt(next.messages, b.message),
                               a.content);
        case ChatRowKind::Content:
            return sameContentRow(messageAt(old.messages, a.message), messageAt(next.messages, b.message),
                                  a.content);
        }
        return false;
    };

    const size_t oldCount = old.rows.size();
    const size_t newCount = next.rows.size();
    const size_t common = std::min(oldCount, newCount);
    size_t prefix = 0;
    while (prefix < common && sameRow(old.rows[prefix], next.rows[prefix]))
        ++prefix;
    size_t suffix = 0;
    while (suffix < common - prefix &&
           sameRow(old.rows[oldCount - 1 - suffix], next.rows[newCount - 1 - suffix]))
        ++suffix;
    const size_t oldMiddle = oldCount - prefix - suffix;
    const size_t newMiddle = newCount - prefix - suffix;
    if (oldMiddle == 0 && newMiddle == 0) {
        m_state = std::move(next); // the same rows over the host's new list
        return;
    }

    // The same rows in the same places, some drawn differently: only those are reported.
    bool sameKeys = oldMiddle == newMiddle;
    for (size_t i = prefix; sameKeys && i < prefix + oldMiddle; ++i)
        sameKeys = sameKey(old.rows[i], next.rows[i]);

    emit aboutToUpdate();
    if (sameKeys) {
        std::vector<std::pair<int, int>> changed;
        for (size_t i = prefix; i < prefix + oldMiddle; ++i) {
            if (sameRow(old.rows[i], next.rows[i]))
                continue;
            if (!changed.empty() && changed.back().second == static_cast<int>(i) - 1)
                changed.back().second = static_cast<int>(i);
            else
                changed.emplace_back(static_cast<int>(i), static_cast<int>(i));
        }
        m_state = std::move(next);
        for (const auto& [first, last] : changed)
            emit dataChanged(index(first), index(last));
    } else {
        const int first = static_cast<int>(prefix);
        if (oldMiddle > 0) {
            beginRemoveRows({}, first, first + static_cast<int>(oldMiddle) - 1);
            m_state.rows.erase(m_state.rows.begin() + static_cast<std::ptrdiff_t>(prefix),
                               m_state.rows.begin() + static_cast<std::ptrdiff_t>(prefix + oldMiddle));
            endRemoveRows();
        }
        if (newMiddle > 0) {
            beginInsertRows({}, first, first + static_cast<int>(newMiddle) - 1);
            m_state = std::move(next);
            endInsertRows();
        } else {
            m_state = std::move(next);
        }
    }
    emit updated();
}

} // namespace orvo
