#include "widgets/channel/role_member_rows.h"

#include "widgets/channel/override_texts.h"

namespace orvo {

namespace t = override_texts;

RoleMemberRows::RoleMemberRows(QObject* parent) : QAbstractListModel(parent) {}

QList<RoleMemberRows::Row> RoleMemberRows::buildRows(bool loadingMore) const {
    QList<Row> roles;
    QList<Row> members;
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        (m_choices[i].role ? roles : members)
            << Row{m_choices[i].role ? Row::Kind::Role : Row::Kind::Member, {}, i};
    QList<Row> rows;
    if (!roles.isEmpty())
        rows << Row{Row::Kind::Header, t::kRolesHeader} << roles;
    if (!members.isEmpty())
        rows << Row{Row::Kind::Header, t::kMembersHeader} << members;
    if (loadingMore)
        rows << Row{Row::Kind::Spinner};
    return rows;
}

void RoleMemberRows::setChoices(QList<RoleMemberChoice> choices, bool loadingMore, bool restart) {
    if (restart) {
        beginResetModel();
        m_choices = std::move(choices);
        m_rows = buildRows(loadingMore);
        endResetModel();
        return;
    }
    m_choices = std::move(choices);
    const QList<Row> next = buildRows(loadingMore);
    qsizetype kept = 0;
    while (kept < m_rows.size() && kept < next.size() && m_rows[kept] == next[kept])
        ++kept;
    if (kept < m_rows.size()) {
        beginRemoveRows({}, int(kept), int(m_rows.size() - 1));
        m_rows.resize(kept);
        endRemoveRows();
    }
    if (kept < next.size()) {
        beginInsertRows({}, int(kept), int(next.size() - 1));
        m_rows = next;
        endInsertRows();
    }
}

const RoleMemberChoice* RoleMemberRows::choice(int index) const {
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    const Row& r = m_rows[index];
    if (r.kind != Row::Kind::Role && r.kind != Row::Kind::Member)
        return nullptr;
    return &m_choices[r.item];
}

int RoleMemberRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RoleMemberRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const Row& r = m_rows[index.row()];
    if (r.kind == Row::Kind::Header)
        return r.title;
    if (const RoleMemberChoice* c = choice(index.row()))
        return c->role ? c->role->roleName.value_or(QString()) : c->member->nickname;
    return {};
}

} // namespace orvo
