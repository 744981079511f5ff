#pragma once

#include "widgets/channel/channel_texts.h"

#include <QString>

// User-visible texts of the server, sub-channel and group settings overlays (with those they share
// with the channel page).
namespace orvo::channel_settings_texts {

inline const QString kBasics = QStringLiteral("基本设置");
inline const QString kServerBasics = QStringLiteral("服务器基本设置");
inline const QString kRoles = QStringLiteral("角色权限");
inline const QString kMemberManagement = QStringLiteral("成员管理");
inline const QString kMembers = QStringLiteral("成员");
inline const QString kInviteLinks = QStringLiteral("邀请链接");
inline const QString kDeleteServer = QStringLiteral("删除服务器");
inline const QString kDanger = QStringLiteral("危险操作");
inline const QString kChannelBasics = QStringLiteral("频道基本设置");
inline const QString kChannelPermissions = QStringLiteral("频道权限");
inline const QString kGroupBasics = QStringLiteral("分组基本设置");
inline const QString kGroupPermissions = QStringLiteral("分组权限");
inline const QString& kChannelSettingsEnd = channel_texts::kChannelSettings;
inline const QString& kGroupSettingsEnd = channel_texts::kGroupSettings;

inline const QString kDeleteWord = QStringLiteral("删除");
inline const QString kDeleteServerNotice =
    QStringLiteral("你确定要删除此服务器吗？所有已经存在的内容都会消失，这操作无法撤销！");
inline const QString kTypeServerName = QStringLiteral("输入服务器名称");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kDeleting = QStringLiteral("删除中...");
inline const QString kServerDeleted = QStringLiteral("服务器已删除");

inline const QString kDeleteFailedPrefix = QStringLiteral("删除失败: ");

inline const QString kChannelBasicsHint = QStringLiteral("管理频道的基本信息和设置");
inline const QString kChannelName = QStringLiteral("频道名称");
inline const QString kChannelNameHint = QStringLiteral("请输入频道名称");
inline const QString kRoomDescription = QStringLiteral("房间说明");
inline const QString kRoomDescriptionHint = QStringLiteral("请输入房间说明");
inline const QString kUnsaved = QStringLiteral("注意！你尚未保存更改！");
inline const QString kSaved = QStringLiteral("保存成功");
inline const QString kSaveFailedPrefix = QStringLiteral("保存失败: ");
inline const QString kGroupBasicsHint = QStringLiteral("管理分组的基本信息和设置");
inline const QString kGroupName = QStringLiteral("分组名称");
inline const QString kGroupNameHint = QStringLiteral("请输入分组名称");
inline const QString kGroupNameEmpty = QStringLiteral("分组名称不能为空");
inline const QString kGroupSaved = QStringLiteral("分组设置已保存");
inline const QString kGroupSaveFailedPrefix = QStringLiteral("保存失败：");

using channel_texts::kChannelDeleted;
using channel_texts::kDeleteChannel;
using channel_texts::kDeleteChannelAsk;
using channel_texts::kDeleteChannelAskEnd;
using channel_texts::kDeleteGroup;
using channel_texts::kDeleteGroupAsk;
using channel_texts::kDeleteGroupAskEnd;
using channel_texts::kGroupDeleted;
using channel_texts::kServerSettings;
using channel_texts::quoted;

} // namespace orvo::channel_settings_texts
