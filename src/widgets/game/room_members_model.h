#pragma once

#include "models/game/game_room_user.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>

namespace orvo {

// A room's members in the order the page keeps them, and one row more at the end: the
// invitation entry. Both member views read it; a change to one member changes one row, so only
// that cell is painted again.
class RoomMembersModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { MemberRole = Qt::UserRole + 1 };

    explicit RoomMembersModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QList<GameRoomUser>& members() const { return m_members; }
    int memberCount() const { return int(m_members.size()); }
    bool isInviteRow(int row) const { return row == memberCount(); }
    const GameRoomUser& member(int row) const { return m_members[row]; }
    // The row of the first member with this user id, or -1.
    int rowOf(const QString& userId) const;

    // A new list (a load, an ownership change that reorders it).
    void setMembers(QList<GameRoomUser> members);
    // A new value of one member (a latency every few seconds for each member), announced by
    // memberReplaced rather than dataChanged: the views paint from the members themselves and
    // repaint that one cell, while dataChanged costs a list view with a painting delegate many
    // times more (bench_room_latency).
    void replaceMember(int row, GameRoomUser member);
    void appendMember(GameRoomUser member);
    // Removes the members that match; answers how many went.
    int removeMembers(const std::function<bool(const GameRoomUser&)>& matches);

signals:
    void memberReplaced(int row);

private:
    QList<GameRoomUser> m_members;
};

} // namespace orvo
