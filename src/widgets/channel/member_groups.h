#pragma once

#include "models/channel/channel_role.h"
#include "models/channel/channel_user.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One row of the member panel's flattened list.
struct MemberListRow {
    enum class Kind { Header, Member, Spinner };
    Kind kind = Kind::Member;
    // Header: the section's title and count, its role colour (none for "在线" and "离线") and
    // colour type.
    QString title;
    int count = 0;
    std::optional<QString> roleColor;
    QString colorType = QStringLiteral("single");
    // Member: the index into the users the list was built from.
    qsizetype user = -1;
};

// The members of a server in sections: one per role in the roles' order, then online and
// offline. An online member is listed under each of its roles that the server has, and under
// online; an offline member only under offline. Entries are indexes into `users`.
struct MemberSections {
    QList<QList<qsizetype>> byRole; // parallel to the roles
    QList<qsizetype> online;
    QList<qsizetype> offline;
};

MemberSections groupUsers(const QList<ChannelUser>& users, const QList<ChannelRole>& roles);

// The rows to draw: for each non-empty role section its header and rows, then "在线" and
// "离线" when not empty, then the end spinner while more pages exist.
QList<MemberListRow> buildMemberList(const MemberSections& sections, const QList<ChannelRole>& roles,
                                     bool hasMore);

} // namespace orvo
