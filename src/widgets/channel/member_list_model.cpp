#include "widgets/channel/member_list_model.h"

namespace orvo {

void MemberListModel::setMembers(QList<ChannelUser> users, QList<ChannelRole> roles, bool hasMore) {
    beginResetModel();
    m_users = std::move(users);
    m_rows = buildMemberList(groupUsers(m_users, roles), roles, hasMore);
    endResetModel();
}

int MemberListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    const MemberListRow& r = m_rows.at(index.row());
    return r.kind == MemberListRow::Kind::Member
               ? QVariant(m_users.at(r.user).user.nickname.value_or(QString()))
               : QVariant(r.title);
}

} // namespace orvo
