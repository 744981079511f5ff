#pragma once

#include <QString>

namespace orvo::settings_texts {

inline const QString kTitle = QStringLiteral("设置");
inline const QString kPersonal = QStringLiteral("个人设置");
inline const QString kSecurity = QStringLiteral("安全与隐私");
inline const QString kAppearance = QStringLiteral("外观主题");
inline const QString kSystem = QStringLiteral("系统设置");
inline const QString kInviteCode = QStringLiteral("邀请码");
inline const QString kUpdateLog = QStringLiteral("更新日志");
inline const QString kSignOut = QStringLiteral("退出登录");
inline const QString kSignOutQuestion = QStringLiteral("确定要退出登录吗？");

} // namespace orvo::settings_texts
