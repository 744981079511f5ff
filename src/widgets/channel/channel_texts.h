#pragma once

#include <QString>

// Texts of the channel sidebar's components: rows, header and its menu, create dialogs, and the
// dialogs of other screens that they open.
namespace orvo::channel_texts {

// Rows and menus.
inline const QString kInvite = QStringLiteral("邀请其他人");
inline const QString kEditChannel = QStringLiteral("编辑频道");
inline const QString kMarkRead = QStringLiteral("标为已读");
inline const QString kMute = QStringLiteral("消息免打扰");
inline const QString kUnmute = QStringLiteral("取消免打扰");
inline const QString kCreateGroup = QStringLiteral("创建分组");
inline const QString kCreateChannel = QStringLiteral("创建频道");
inline const QString kEmptyGroup = QStringLiteral("该分组暂无频道");
inline const QString kMoveGroupHere = QStringLiteral("松开鼠标移动分组到这里");

// The server header's menu.
inline const QString kServerSettings = QStringLiteral("服务器设置");
inline const QString kLeaveServer = QStringLiteral("退出服务器");
inline const QString kLeaveTitle = QStringLiteral("确认退出服务器");
inline const QString kLeaveAsk = QStringLiteral("确定要退出");
inline const QString kLeaveAskEnd = QStringLiteral("吗？");
inline const QString kLeft = QStringLiteral("已退出服务器");
inline const QString kActionFailed = QStringLiteral("操作失败: ");

// Create dialogs.
inline const QString kCreate = QStringLiteral("创建");
inline const QString kTextChannel = QStringLiteral("文字频道");
inline const QString kTextChannelDesc = QStringLiteral("创建一个文字频道，人们可以在这里通过文字即时聊天。");
inline const QString kVoiceChannel = QStringLiteral("语音频道");
inline const QString kVoiceChannelDesc = QStringLiteral("创建一个语音频道，大家可以在这里语音交流。");
inline const QString kChannelType = QStringLiteral("频道类型");
inline const QString kChannelName = QStringLiteral("频道名称");
inline const QString kChannelNameHint = QStringLiteral("请输入频道名称");
inline const QString kGroupNameHint = QStringLiteral("请输入分组名称");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kConfirm = QStringLiteral("确定");
inline const QString kWait = QStringLiteral("请稍等...");

// The dialogs of other screens, as far as they are shown yet.
inline const QString kInviteTitle = QStringLiteral("邀请好友加入");
inline const QString kGroupSettings = QStringLiteral("分组设置");
inline const QString kChannelSettings = QStringLiteral("频道设置");
inline const QString kDeleteGroup = QStringLiteral("删除分组");
inline const QString kDeleteGroupAsk = QStringLiteral("确定要删除分组");
inline const QString kDeleteGroupAskEnd = QStringLiteral("吗？该分组下的所有频道也会被删除。");
inline const QString kGroupDeleted = QStringLiteral("分组删除成功");
inline const QString kDeleteChannel = QStringLiteral("删除频道");
inline const QString kDeleteChannelAsk = QStringLiteral("确定要删除频道");
inline const QString kDeleteChannelAskEnd = QStringLiteral("吗？此操作不可撤销。");
inline const QString kChannelDeleted = QStringLiteral("频道删除成功");
inline const QString kInviteShareHint = QStringLiteral("分享此链接，好友点击即可加入你的服务器");
inline const QString kInviteCopy = QStringLiteral("复制");
inline const QString kInviteCopied = QStringLiteral("邀请链接已复制到剪贴板");
inline const QString kInviteExpired = QStringLiteral("邀请链接已过期");
inline const QString kInviteExpiresIn = QStringLiteral("你的邀请链接，将在");
inline const QString kInviteExpiresEnd = QStringLiteral("过期。");
inline const QString kInviteLoadFailed = QStringLiteral("加载邀请码失败：");
inline const QString kInviteFailed = QStringLiteral("邀请失败：");
inline const QString kInviteSentTo = QStringLiteral("已向 ");
inline const QString kInviteSentEnd = QStringLiteral(" 发送邀请");

// A name between ASCII double quotes, as the confirmations and titles show it.
inline QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// The member panel.
inline const QString kOnline = QStringLiteral("在线");
inline const QString kOffline = QStringLiteral("离线");
inline const QString kOwner = QStringLiteral("频道所有者");

// The server tree of invitation targets.
inline const QString kTreeInvite = QStringLiteral("邀请");
inline const QString kTreeInvited = QStringLiteral("已邀请");
inline const QString kTreeFailed = QStringLiteral("加载失败，点击服务器重试");

// The preview card's counts line.
inline const QString kOnlineSuffix = QStringLiteral(" 人在线");
inline const QString kMemberSuffix = QStringLiteral(" 位成员");

} // namespace orvo::channel_texts
