#pragma once

#include <QString>

namespace orvo::texts {

inline const QString kUserInfoUnreadable = QStringLiteral("获取用户信息失败: ");
inline const QString kDatabaseOpenFailed = QStringLiteral("打开本地数据库失败: ");
inline const QString kLogoutStepFailed = QStringLiteral("退出登录时出错: ");
inline const QString kProcessMonitorFailed = QStringLiteral("进程监控启动失败");
// Signed out, but the system keyring kept the sign-in: the next start would sign in again.
inline const QString kTokenNotForgotten =
    QStringLiteral("已退出登录，但未能清除系统中保存的登录凭据，下次启动时可能会自动登录");

} // namespace orvo::texts
