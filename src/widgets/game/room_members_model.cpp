#include "widgets/game/room_members_model.h"

namespace orvo {

RoomMembersModel::RoomMembersModel(QObject* parent) : QAbstractListModel(parent) {}

int RoomMembersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : memberCount() + 1;
}

QVariant RoomMembersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= memberCount())
        return {};
    const GameRoomUser& m = m_members[index.row()];
    if (role == Qt::DisplayRole)
        return m.nickname;
    if (role == MemberRole)
        return m.userId;
    return {};
}

int RoomMembersModel::rowOf(const QString& userId) const {
    for (int i = 0; i < m_members.size(); ++i)
        if (m_members[i].userId == userId)
            return i;
    return -1;
}

void RoomMembersModel::setMembers(QList<GameRoomUser> members) {
    beginResetModel();
    m_members = std::move(members);
    endResetModel();
}

void RoomMembersModel::replaceMember(int row, GameRoomUser member) {
    m_members[row] = std::move(member);
    emit memberReplaced(row);
}

void RoomMembersModel::appendMember(GameRoomUser member) {
    const int row = memberCount();
    beginInsertRows({}, row, row);
    m_members.append(std::move(member));
    endInsertRows();
}

int RoomMembersModel::removeMembers(const std::function<bool(const GameRoomUser&)>& matches) {
    int removed = 0;
    for (int row = memberCount() - 1; row >= 0; --row) {
        if (!matches(m_members[row]))
            continue;
        beginRemoveRows({}, row, row);
        m_members.removeAt(row);
        endRemoveRows();
        ++removed;
    }
    return removed;
}

} // namespace orvo
