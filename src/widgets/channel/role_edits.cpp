#include "widgets/channel/role_edits.h"

#include "widgets/channel/color_selector_rules.h"
#include "widgets/channel/role_texts.h"

#include <QRandomGenerator>

namespace orvo {

namespace t = role_texts;

namespace {

constexpr int kTemporaryDigits = 8;

// Whether two roles' grants differ; a group or permission present on one side only counts as a
// difference, so roles of different layouts never compare out of range.
bool grantsDiffer(const RolePermissionDetail& working, const RolePermissionDetail& base) {
    if (working.permissionsGroup.size() != base.permissionsGroup.size())
        return true;
    for (qsizetype g = 0; g < working.permissionsGroup.size(); ++g) {
        const QList<ChannelRolePermission>& a = working.permissionsGroup[g].channelPermissions;
        const QList<ChannelRolePermission>& b = base.permissionsGroup[g].channelPermissions;
        if (a.size() != b.size())
            return true;
        for (qsizetype k = 0; k < a.size(); ++k)
            if (a[k].isAuthorize != b[k].isAuthorize)
                return true;
    }
    return false;
}

} // namespace

RoleEdits::RoleEdits(Digit digit) : m_digit(std::move(digit)) {
    if (!m_digit)
        m_digit = [] { return int(QRandomGenerator::global()->bounded(16)); };
}

void RoleEdits::load(QList<RolePermissionDetail> roles, qsizetype position) {
    m_roles = std::move(roles);
    m_baseline = m_roles;
    m_selectedId.clear();
    if (!m_roles.isEmpty())
        m_selectedId = m_roles.at(std::clamp<qsizetype>(position, 0, m_roles.size() - 1)).id;
}

qsizetype RoleEdits::selectedIndex() const {
    if (m_roles.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        if (m_roles[i].id == m_selectedId)
            return i;
    return 0;
}

const RolePermissionDetail* RoleEdits::selectedRole() const {
    const qsizetype i = selectedIndex();
    return i < 0 ? nullptr : &m_roles[i];
}

RolePermissionDetail* RoleEdits::selected() {
    const qsizetype i = selectedIndex();
    return i < 0 ? nullptr : &m_roles[i];
}

bool RoleEdits::isFixed(const RolePermissionDetail& role) {
    return role.roleMark == t::kMarkAll;
}

bool RoleEdits::isSelectedFixed() const {
    const RolePermissionDetail* role = selectedRole();
    return role && isFixed(*role);
}

QStringList RoleEdits::tabNames() const {
    QStringList names{t::kRoleSettingsTab};
    if (!m_roles.isEmpty())
        for (const PermissionsRoleGroup& group : m_roles.front().permissionsGroup)
            names << group.groupName;
    return names;
}

void RoleEdits::select(const QString& id) {
    m_selectedId = id;
}

QString RoleEdits::temporaryId() const {
    const auto taken = [this](const QString& id) {
        return std::any_of(m_roles.begin(), m_roles.end(), [&id](const auto& r) { return r.id == id; });
    };
    QString id;
    do {
        id = t::kTemporaryIdPrefix;
        for (int i = 0; i < kTemporaryDigits; ++i)
            id += QString::number(m_digit() & 0xF, 16);
    } while (taken(id));
    return id;
}

bool RoleEdits::addRole() {
    if (m_roles.isEmpty())
        return false;
    RolePermissionDetail role;
    role.id = temporaryId();
    role.roleName = t::kNewRoleName;
    role.roleColor = ColorSelectorRules::kDefault;
    role.roleColorType = ColorSelectorRules::kSingle;
    role.roleMark = t::kMarkCustom;
    role.permissionsGroup = m_roles.front().permissionsGroup;
    for (PermissionsRoleGroup& group : role.permissionsGroup)
        for (ChannelRolePermission& permission : group.channelPermissions)
            permission.isAuthorize = false;
    m_selectedId = role.id;
    m_roles.insert(m_roles.size() - 1, std::move(role));
    return true;
}

void RoleEdits::rename(const QString& name) {
    RolePermissionDetail* role = selected();
    if (role && !isFixed(*role))
        role->roleName = name;
}

void RoleEdits::setColor(const QString& colorText, const QString& kind) {
    RolePermissionDetail* role = selected();
    if (!role || isFixed(*role))
        return;
    role->roleColor = colorText;
    role->roleColorType = kind;
}

void RoleEdits::setPermission(qsizetype group, qsizetype permission, bool on) {
    RolePermissionDetail* role = selected();
    if (!role || group < 0 || group >= role->permissionsGroup.size())
        return;
    QList<ChannelRolePermission>& permissions = role->permissionsGroup[group].channelPermissions;
    if (permission >= 0 && permission < permissions.size())
        permissions[permission].isAuthorize = on;
}

void RoleEdits::clearPermissions() {
    RolePermissionDetail* role = selected();
    if (!role)
        return;
    for (PermissionsRoleGroup& group : role->permissionsGroup)
        for (ChannelRolePermission& permission : group.channelPermissions)
            permission.isAuthorize = false;
}

void RoleEdits::deleteSelected() {
    const RolePermissionDetail* role = selectedRole();
    if (!role || isFixed(*role))
        return;
    const QString id = role->id;
    m_roles.removeIf([&id](const RolePermissionDetail& r) { return r.id == id; });
    if (!m_roles.isEmpty())
        m_selectedId = m_roles.front().id;
}

void RoleEdits::reset() {
    m_roles = m_baseline;
    const bool stillThere =
        std::any_of(m_roles.begin(), m_roles.end(),
                    [this](const RolePermissionDetail& r) { return r.id == m_selectedId; });
    if (!stillThere)
        m_selectedId = m_roles.isEmpty() ? QString() : m_roles.front().id;
}

bool RoleEdits::hasChanges() const {
    for (const RolePermissionDetail& role : m_roles) {
        if (role.id.isEmpty())
            return true;
        const auto base = std::find_if(m_baseline.begin(), m_baseline.end(),
                                       [&role](const RolePermissionDetail& b) { return b.id == role.id; });
        if (base == m_baseline.end())
            return true;
        if (role.roleName != base->roleName || role.roleColor != base->roleColor ||
            role.roleColorType != base->roleColorType)
            return true;
        if (grantsDiffer(role, *base))
            return true;
    }
    return m_roles.size() != m_baseline.size();
}

QList<RolePermissionSaveRequest> RoleEdits::saveRequests() const {
    QList<RolePermissionSaveRequest> requests;
    requests.reserve(m_roles.size());
    for (const RolePermissionDetail& role : m_roles) {
        RolePermissionSaveRequest request{role.id, role.roleColor, role.roleColorType, role.roleName, {}};
        for (const PermissionsRoleGroup& group : role.permissionsGroup)
            for (const ChannelRolePermission& permission : group.channelPermissions)
                if (permission.isAuthorize)
                    request.permissionsIds << permission.id;
        requests << std::move(request);
    }
    return requests;
}

bool RoleEdits::isTemporaryId(const QString& id) {
    return id.startsWith(t::kTemporaryIdPrefix);
}

void RoleEdits::markSaved(const QList<RolePermissionDetail>& sent) {
    m_baseline = sent;
}

} // namespace orvo
