#pragma once

#include <QString>

// Texts of the role editor, its role rows and the role colour selector.
namespace orvo::role_texts {

// The colour selector.
inline const QString kSingle = QStringLiteral("单色");
inline const QString kGradient = QStringLiteral("渐变色");
inline const QString kDefaultColor = QStringLiteral("默认颜色");
inline const QString kCustomColor = QStringLiteral("自定义颜色");
inline const QString kGradientStart = QStringLiteral("渐变开始色");
inline const QString kGradientEnd = QStringLiteral("渐变结束色");

// The role editor.
inline const QString kTitle = QStringLiteral("角色权限");
inline const QString kSubtitle = QStringLiteral("先给角色设置权限，再赋予成员角色即可完成授权");
inline const QString kNewRole = QStringLiteral("新建角色");
inline const QString kNoRoles = QStringLiteral("暂无角色数据");
inline const QString kRoleName = QStringLiteral("角色名称");
inline const QString kRoleNameHint = QStringLiteral("输入角色名称");
inline const QString kRoleColor = QStringLiteral("角色颜色");
inline const QString kDanger = QStringLiteral("危险操作");
inline const QString kClearPermissions = QStringLiteral("清除角色权限");
// Followed directly by the role's name.
inline const QString kDeleteRole = QStringLiteral("删除");
inline const QString kRoleSettingsTab = QStringLiteral("角色设置");
inline const QString kNewRoleName = QStringLiteral("新角色");
// Roles made in the editor carry an id of this prefix and eight hexadecimal digits until the
// backend has given them one.
inline const QString kTemporaryIdPrefix = QStringLiteral("new_role_");
// The role every member holds: its name and colour are fixed and it cannot be deleted.
inline const QString kMarkAll = QStringLiteral("all");
inline const QString kMarkCustom = QStringLiteral("custom");

} // namespace orvo::role_texts
