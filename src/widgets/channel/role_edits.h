#pragma once

#include "models/channel/channel_role_permission.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace orvo {

// The editing rules of a server's roles, without a widget: the working list, the baseline it is
// compared with, the selected role, and every edit the role editor offers. Role records are values,
// so the baseline is a plain copy. Edits apply to the selected role: the first role whose id is
// the selected id, else the first role.
class RoleEdits {
public:
    // Draws one hexadecimal digit, 0 to 15.
    using Digit = std::function<int()>;

    explicit RoleEdits(Digit digit = {});

    // A fresh start: the roles become the working list and the baseline. The selected role is the
    // one at `position` (the first when past the end), so a reload after a save keeps the place.
    void load(QList<RolePermissionDetail> roles, qsizetype position = 0);

    const QList<RolePermissionDetail>& roles() const { return m_roles; }
    const QList<RolePermissionDetail>& baseline() const { return m_baseline; }
    bool isEmpty() const { return m_roles.isEmpty(); }
    const QString& selectedId() const { return m_selectedId; }
    // -1 when there is no role.
    qsizetype selectedIndex() const;
    // Null when there is no role.
    const RolePermissionDetail* selectedRole() const;
    // The "all" role: its name and colour stay and it cannot be deleted.
    static bool isFixed(const RolePermissionDetail& role);
    bool isSelectedFixed() const;

    // "角色设置" and the group names of the first role.
    QStringList tabNames() const;

    void select(const QString& id);
    // A "新角色" before the last role, with the first role's groups switched off, selected. False
    // (nothing done) when there is no role.
    bool addRole();
    void rename(const QString& name);
    void setColor(const QString& colorText, const QString& kind);
    // Switches one permission of the selected role; positions outside its groups change nothing.
    void setPermission(qsizetype group, qsizetype permission, bool on);
    void clearPermissions();
    // Removes the selected role (every role with its id) and selects the first remaining one.
    void deleteSelected();
    // Back to the baseline. The selected role stays when it still exists, else the first is selected.
    void reset();

    // The working list differs from the baseline.
    bool hasChanges() const;
    // Every role in list order, the "all" role and new roles (under their temporary ids) included.
    QList<RolePermissionSaveRequest> saveRequests() const;
    static bool isTemporaryId(const QString& id);
    // A save succeeded with these requests: they become the baseline.
    void markSaved(const QList<RolePermissionDetail>& sent);

private:
    RolePermissionDetail* selected();
    QString temporaryId() const;

    Digit m_digit;
    QList<RolePermissionDetail> m_roles;
    QList<RolePermissionDetail> m_baseline;
    QString m_selectedId;
};

} // namespace orvo
