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

inline const QString kServerName = QStringLiteral("服务器名称");
inline const QString kServerNameHint = QStringLiteral("请输入服务器名称");
inline const QString kServerIcon = QStringLiteral("服务器图标");
inline const QString kChangeIcon = QStringLiteral("更换图标");
inline const QString kServerCover = QStringLiteral("服务器封面");
inline const QString kChangeCover = QStringLiteral("更换封面");
inline const QString kServerIntroduction = QStringLiteral("服务器介绍");
inline const QString kIntroductionLabel = QStringLiteral("介绍一下你的服务器");
inline const QString kIntroductionPlaceholder = QStringLiteral("在这里输入服务器介绍...");
inline const QString kCardGradient = QStringLiteral("服务器卡片渐变色");
inline const QString kCardGradientHint = QStringLiteral("选择一个渐变色作为服务器卡片的背景色");
inline const QString kPreview = QStringLiteral("预览");
inline const QString kChannelId = QStringLiteral("频道ID");
inline const QString kChannelIdSwitch = QStringLiteral("频道是否开启ID");
inline const QString kChannelIdNotice =
    QStringLiteral("开启服务器ID，服务器将处于公开状态，其他用户可以通过服务器ID直接访问并加入到服务器中。");
inline const QString kCopy = QStringLiteral("复制");
inline const QString kIdCopied = QStringLiteral("频道ID已复制到剪贴板");
inline const QString kChannelDefaults = QStringLiteral("频道默认设定");
inline const QString kDefaultTextChannel = QStringLiteral("默认文字频道");
inline const QString kDefaultTextChannelHint = QStringLiteral("所有文字频道的邀请链接，都会进入默认文字频道");
inline const QString kWelcomeChannel = QStringLiteral("欢迎通知频道");
inline const QString kWelcomeChannelHint = QStringLiteral("当有人加入服务器时，该频道会发送一条欢迎信息。");
inline const QString kDefaultNotice = QStringLiteral("默认通知设定");
inline const QString kDefaultNoticeHint =
    QStringLiteral("这将决定新加入的没有设置过通知设定的用户，是否会收到服务器上的每一条信息的通知");
inline const QString kNoticeAll = QStringLiteral("所有消息");
inline const QString kNoticeAt = QStringLiteral("仅被@提醒");
inline const QString kPickIconTitle = QStringLiteral("选择服务器图标");
inline const QString kPickCoverTitle = QStringLiteral("选择服务器封面");
inline const QString kServerSaved = QStringLiteral("服务器设置已保存");
inline const QString kServerSaveFailed = QStringLiteral("保存失败，请重试");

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
