#pragma once

#include "models/friend/friend_session.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

namespace orvo {

class UnreadProvider;

// The conversation list's rows, in display order.
class SessionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<FriendSession>& sessions() const { return m_sessions; }
    void setSessions(QList<FriendSession> sessions);
    // Replaces the row of this conversation in place, or puts it first when it is not listed.
    void replaceOrPrepend(const FriendSession& session);
    // Puts it first unless a row with its id exists.
    void prependIfMissing(const FriendSession& session);
    void remove(const QString& id);
    int indexOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<FriendSession> m_sessions;
};

// One conversation row of the list (72 high): the avatar (the group icon for a group without a
// picture) with its online dot and the unread badge over its top right corner, the title and,
// when the conversation has a last time, the "私信" tag or the relative time, the last message
// below; the selected colour for the open conversation, the hover colour under the pointer, and
// while hovered a round close button at the right edge. A tap calls `tapped`, the close button
// `closeRequested`.
class MessageItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;
    static constexpr int kAvatar = 40;

    MessageItem(const SessionListModel& model, const UnreadProvider& unread, QObject* parent = nullptr);

    void setSelectedId(const QString& id) { m_selectedId = id; }
    static QRect closeButtonRect(const QRect& row);
    static QRectF avatarRect(const QRect& row);
    static QRectF badgeRect(const QRect& row, const QString& text);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void tapped(const QString& id);
    void closeRequested(const QString& id);

private:
    const SessionListModel& m_model;
    const UnreadProvider& m_unread;
    QString m_selectedId;
};

} // namespace orvo
