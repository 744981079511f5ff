#include "widgets/channel/permission_override_edits.h"

#include "widgets/channel/override_texts.h"

namespace orvo {

namespace t = override_texts;

void PermissionOverrideEdits::load(QList<Entry> entries) {
    m_entries = std::move(entries);
    m_baseline = m_entries;
    m_selected = m_entries.isEmpty() ? -1 : 0;
    m_hasChanges = false;
}

void PermissionOverrideEdits::setCatalogue(Catalogue catalogue) {
    m_catalogue = std::move(catalogue);
}

bool PermissionOverrideEdits::hasRow(const Entry& entry) {
    if (entry.type == t::kTypeRole)
        return entry.role.has_value();
    if (entry.type == t::kTypeUser)
        return entry.user.has_value();
    return false;
}

QString PermissionOverrideEdits::selectedKey() const {
    return m_selected < 0 ? QString() : keyOf(m_entries[m_selected]);
}

QList<ChannelPermissionsGroupModel> PermissionOverrideEdits::currentGroups() const {
    if (m_selected < 0)
        return {};
    return m_entries[m_selected].permissionsGroup.value_or(QList<ChannelPermissionsGroupModel>{});
}

void PermissionOverrideEdits::select(const QString& key) {
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (keyOf(m_entries[i]) == key) {
            m_selected = i;
            return;
        }
}

bool PermissionOverrideEdits::add(const RoleMemberChoice& choice) {
    if (!m_catalogue || (!choice.role && !choice.member))
        return false;
    const QString key = choice.key();
    for (const Entry& entry : m_entries)
        if (keyOf(entry) == key)
            return false;
    Entry entry;
    entry.id = QString();
    entry.roleOrUser = key;
    entry.permissionsGroup = Entry::groupsFromCatalogue(*m_catalogue);
    if (choice.role) {
        entry.type = t::kTypeRole;
        entry.role = *choice.role;
    } else {
        const ChannelSonRoleUser& member = *choice.member;
        entry.type = t::kTypeUser;
        entry.user = ChannelUserModel{member.id, member.userId, member.nickname, member.nicknameCode,
                                      member.headPortrait};
    }
    m_entries.append(std::move(entry));
    m_selected = m_entries.size() - 1;
    m_hasChanges = true;
    return true;
}

void PermissionOverrideEdits::remove(const QString& key) {
    m_entries.removeIf([&key](const Entry& entry) { return keyOf(entry) == key; });
    m_selected = m_entries.isEmpty() ? -1 : 0;
    m_hasChanges = true;
}

bool PermissionOverrideEdits::setPermission(qsizetype group, qsizetype permission, const QString& flag) {
    if (m_selected < 0)
        return false;
    auto& groups = m_entries[m_selected].permissionsGroup;
    if (!groups || group < 0 || group >= groups->size())
        return false;
    auto& items = (*groups)[group].channelPermissions;
    if (!items || permission < 0 || permission >= items->size())
        return false;
    ChannelPermissionItemModel& item = (*items)[permission];
    if (item.authorizeFlag == flag)
        return false;
    item.authorizeFlag = flag;
    m_hasChanges = true;
    return true;
}

void PermissionOverrideEdits::reset() {
    m_entries = m_baseline;
    m_selected = m_entries.isEmpty() ? -1 : 0;
    m_hasChanges = false;
}

Json PermissionOverrideEdits::saveBody() const {
    Json body = Json::array();
    for (const Entry& entry : m_entries)
        body.push_back(entry.toSaveObject());
    return body;
}

void PermissionOverrideEdits::markSaved(QList<Entry> sent) {
    m_baseline = std::move(sent);
    m_hasChanges = false;
}

} // namespace orvo
