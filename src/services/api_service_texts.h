#pragma once

#include <QString>

namespace orvo::texts {

inline const QString kServerUnreachable = QStringLiteral("无法连接服务器，也许正在维护，请稍后再试");
inline const QString kNetworkFailure = QStringLiteral("网络连接异常，请检查网络设置");
inline const QString kRequestTimeout = QStringLiteral("请求超时，请检查网络连接");
inline const QString kSecureConnectionFailed = QStringLiteral("安全连接失败，请稍后重试");
inline const QString kServerDown = QStringLiteral("Server is currently down, please try again later");
inline const QString kRoomExistsTitle = QStringLiteral("存在房间提示");
inline const QString kRoomLeft = QStringLiteral("退出房间成功");
inline const QString kRoomLeaveFailed = QStringLiteral("退出房间失败: ");
// The answer is not an envelope; followed by the HTTP status in brackets.
inline const QString kMalformedAnswer = QStringLiteral("服务器应答无法解析");
// The one diagnostic line of a call whose session ended before its answer; followed by the path.
inline const QString kAnswerOfEndedSession = QStringLiteral("会话已结束，应答已丢弃: ");

} // namespace orvo::texts
