#pragma once

#include <QString>

// Texts of the permission override editors of a sub-channel and of a group, and of their role
// and member picker.
namespace orvo::override_texts {

inline const QString kChannelTitle = QStringLiteral("频道权限");
inline const QString kChannelSubtitle = QStringLiteral("管理频道内成员的权限和访问控制");
inline const QString kGroupTitle = QStringLiteral("分组权限");
inline const QString kGroupSubtitle = QStringLiteral("管理分组内成员的权限和访问控制");
inline const QString kAdd = QStringLiteral("+新增角色/成员");
inline const QString kEmpty = QStringLiteral("暂无角色或成员，请添加");
inline const QString kDelete = QStringLiteral("删除");
inline const QString kDenyTip = QStringLiteral("取消指定角色/成员权限");
inline const QString kInheritTip = QStringLiteral("继承上级权限");
inline const QString kAllowTip = QStringLiteral("对指定角色/成员授权");
inline const QString kSaved = QStringLiteral("权限设置已保存");
inline const QString kSaveFailedPrefix = QStringLiteral("保存失败：");
// The group editor's diagnostic line, followed by the chosen key.
inline const QString kChosenLine = QStringLiteral("选中的用户id: ");

// The picker kinds; every kind other than the group's asks for a sub-channel.
inline const QString kSonChannel = QStringLiteral("son_channel");
inline const QString kSonGroup = QStringLiteral("son_group");

inline const QString kSearchHint = QStringLiteral("搜索角色/成员");
inline const QString kRolesHeader = QStringLiteral("角色");
inline const QString kMembersHeader = QStringLiteral("成员");
inline const QString kLoadFailedPrefix = QStringLiteral("加载失败: ");

inline const QString kTypeRole = QStringLiteral("role");
inline const QString kTypeUser = QStringLiteral("user");

} // namespace orvo::override_texts
