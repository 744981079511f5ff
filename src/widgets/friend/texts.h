#pragma once

#include <QString>

// Texts of the friend components shared by the friend centre's pages and the conversation page.
namespace orvo::friend_widget_texts {

inline const QString kSendMessage = QStringLiteral("发送消息");
inline const QString kDeleteFriend = QStringLiteral("删除好友");

// The friend-request dialog.
inline const QString kRequestPrompt = QStringLiteral("请输入好友请求附言：");
inline const QString kRequestHint = QStringLiteral("输入请求附言...");
inline const QString kRequestDefault = QStringLiteral("您好，我想添加您为好友");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kSendRequest = QStringLiteral("发送请求");
inline const QString kSending = QStringLiteral("发送中...");
inline const QString kRequestSent = QStringLiteral("申请成功，请耐心等待对方回复");
inline const QString kSendFailed = QStringLiteral("发送好友请求失败: ");

// The request and blacklist cards.
inline const QString kWaiting = QStringLiteral("等待回应");
inline const QString kAdded = QStringLiteral("已添加");
inline const QString kRefused = QStringLiteral("已拒绝");
inline const QString kRefuse = QStringLiteral("拒绝");
inline const QString kAccept = QStringLiteral("接受");
inline const QString kBlockedAt = QStringLiteral("拉黑于 ");
inline const QString kUnblock = QStringLiteral("移出黑名单");

// States of the lists.
inline const QString kRetry = QStringLiteral("重试");

// The friend multi-select dialog.
inline const QString kSearchFriends = QStringLiteral("搜索好友");
inline const QString kNoFriends = QStringLiteral("暂无好友");
inline const QString kChosenPrefix = QStringLiteral("你已选择了");
inline const QString kChosenSuffix = QStringLiteral("位好友");
inline const QString kProcessing = QStringLiteral("处理中...");

// The conversation list.
inline const QString kRenameGroup = QStringLiteral("修改群组名称");
inline const QString kRenameHint = QStringLiteral("请输入新的群组名称");
inline const QString kConfirm = QStringLiteral("确定");
inline const QString kSaving = QStringLiteral("保存中...");

// The group member panel and the conversation header.
inline const QString kVoiceCall = QStringLiteral("开始语音通话");
inline const QString kVideoCall = QStringLiteral("开启视频通话");
inline const QString kScreenShare = QStringLiteral("开启屏幕分享");
inline const QString kAddToGroup = QStringLiteral("添加好友到群组");
inline const QString kGroupMembers = QStringLiteral("群成员列表");

} // namespace orvo::friend_widget_texts
