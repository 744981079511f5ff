#pragma once

#include <QString>

namespace orvo::chat_texts {

inline const QString kInputHint = QStringLiteral("输入消息...");
inline const QString kNoPermission = QStringLiteral("你没有权限在此频道发送消息");
// The titles of the invitation cards.
inline const QString kChannelInviteTitle = QStringLiteral("服务器邀请");
inline const QString kGameInviteTitle = QStringLiteral("联机邀请");

} // namespace orvo::chat_texts
