#pragma once

#include "models/channel/channel_role.h"
#include "models/channel/channel_user.h"
#include "widgets/channel/member_groups.h"

#include <QAbstractListModel>
#include <QList>

namespace orvo {

// The member panel's flattened rows over the loaded members and the server's roles. The sections
// are worked out once per change of either, not at every paint.
class MemberListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setMembers(QList<ChannelUser> users, QList<ChannelRole> roles, bool hasMore);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const MemberListRow& row(int index) const { return m_rows.at(index); }
    // The member of a member row.
    const ChannelUser& member(const MemberListRow& row) const { return m_users.at(row.user); }
    const QList<MemberListRow>& rows() const { return m_rows; }

private:
    QList<ChannelUser> m_users;
    QList<MemberListRow> m_rows;
};

} // namespace orvo
