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

} // namespace orvo::friend_widget_texts
