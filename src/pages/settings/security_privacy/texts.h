#pragma once

#include <QString>

namespace orvo::security_texts {

inline const QString kTitle = QStringLiteral("安全与隐私");
inline const QString kChangePassword = QStringLiteral("修改密码");
inline const QString kPhoneHint = QStringLiteral("输入当前账号密保手机");
inline const QString kCodeHint = QStringLiteral("请输入验证码");
inline const QString kGetCode = QStringLiteral("获取验证码");
inline const QString kNewPasswordHint = QStringLiteral("请输入新密码");
inline const QString kConfirmHint = QStringLiteral("请重新输入并确认新密码");
inline const QString kConfirmChange = QStringLiteral("确认修改");
inline const QString kPleaseWait = QStringLiteral("请稍等...");
inline const QString kCodeSent = QStringLiteral("验证码已发送");
inline const QString kCodeFailed = QStringLiteral("验证码发送失败");
inline const QString kIncomplete = QStringLiteral("请填写完整信息");
inline const QString kMismatch = QStringLiteral("两次输入的密码不一致");
inline const QString kChanged = QStringLiteral("密码修改成功，请重新登录");
inline const QString kDeleteSection = QStringLiteral("注销账号");
inline const QString kDangerHeading = QStringLiteral("危险操作：注销账号");
inline const QString kDangerText =
    QStringLiteral("注销后将无法再登录此账号，所有数据将被清空且无法恢复，请谨慎操作。");
inline const QString kDeleteNow = QStringLiteral("立即注销");
inline const QString kDeleted = QStringLiteral("账号已注销");

} // namespace orvo::security_texts
