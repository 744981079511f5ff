#include "widgets/channel/member_groups.h"

#include "widgets/channel/channel_texts.h"

#include <QHash>

namespace orvo {

MemberSections groupUsers(const QList<ChannelUser>& users, const QList<ChannelRole>& roles) {
    MemberSections sections;
    sections.byRole.resize(roles.size());
    // An absent role id is keyed by the empty text; with two such roles the first one holds.
    QHash<QString, qsizetype> sectionOf;
    for (qsizetype i = roles.size() - 1; i >= 0; --i)
        sectionOf.insert(roles[i].id.value_or(QString()), i);
    for (qsizetype u = 0; u < users.size(); ++u) {
        const ChannelUser& user = users[u];
        if (!user.online) {
            sections.offline.append(u);
            continue;
        }
        sections.online.append(u);
        for (const channel::ChannelUserRole& held : user.channelUserRoles) {
            if (!held.roleId)
                continue;
            const auto section = sectionOf.constFind(*held.roleId);
            if (section != sectionOf.cend())
                sections.byRole[*section].append(u);
        }
    }
    return sections;
}

QList<MemberListRow> buildMemberList(const MemberSections& sections, const QList<ChannelRole>& roles,
                                     bool hasMore) {
    QList<MemberListRow> rows;
    const auto add = [&rows](const QString& title, const QList<qsizetype>& members,
                             std::optional<QString> color, const QString& colorType) {
        if (members.isEmpty())
            return;
        MemberListRow header;
        header.kind = MemberListRow::Kind::Header;
        header.title = title;
        header.count = int(members.size());
        header.roleColor = std::move(color);
        header.colorType = colorType;
        rows.append(header);
        for (const qsizetype u : members) {
            MemberListRow row;
            row.user = u;
            rows.append(row);
        }
    };
    for (qsizetype r = 0; r < roles.size() && r < sections.byRole.size(); ++r)
        add(roles[r].roleName.value_or(QString()), sections.byRole[r], roles[r].roleColor,
            roles[r].roleColorType);
    add(channel_texts::kOnline, sections.online, std::nullopt, QStringLiteral("single"));
    add(channel_texts::kOffline, sections.offline, std::nullopt, QStringLiteral("single"));
    if (hasMore) {
        MemberListRow spinner;
        spinner.kind = MemberListRow::Kind::Spinner;
        rows.append(spinner);
    }
    return rows;
}

} // namespace orvo
