#pragma once

#include <QString>

namespace orvo::texts {

inline const QString kUserInfoUnreadable = QStringLiteral("获取用户信息失败: ");
inline const QString kDatabaseOpenFailed = QStringLiteral("打开本地数据库失败: ");
inline const QString kLogoutStepFailed = QStringLiteral("退出登录时出错: ");

} // namespace orvo::texts
