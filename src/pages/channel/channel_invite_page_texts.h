#pragma once

#include <QString>

namespace orvo::channel_invite_page_texts {

inline const QString kAccept = QStringLiteral("接受邀请");
inline const QString kJoinOnWeb = QStringLiteral("使用网页版加入");
inline const QString kWait = QStringLiteral("请稍等...");
inline const QString kLoadFailed = QStringLiteral("获取邀请信息失败");
inline const QString kSentTitle = QStringLiteral("已将消息发送到欧沃客户端");
inline const QString kSentHint = QStringLiteral("请在欧沃客户端查看邀请信息");
inline const QString kOpenClient = QStringLiteral("前往欧沃客户端查看");
inline const QString kUseWeb = QStringLiteral("我要使用网页版");
inline const QString kInvalidTitle = QStringLiteral("邀请无效");
inline const QString kInvalidHint = QStringLiteral("该邀请链接可能已经过期，也可能是因为一些原因被关闭。");
inline const QString kSkip = QStringLiteral("跳过加入服务器，继续使用欧沃");

} // namespace orvo::channel_invite_page_texts
