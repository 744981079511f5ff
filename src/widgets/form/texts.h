#pragma once

#include <QString>

namespace orvo::form_texts {

inline const QString kLoading = QStringLiteral("请稍等...");
inline const QString kLoadingMore = QStringLiteral("加载中...");
inline const QString kCodeHint = QStringLiteral("请输入验证码");
inline const QString kSendCode = QStringLiteral("发送验证码");
// The remaining seconds of the resend countdown, followed by this unit ("59s").
inline const QString kSecondsSuffix = QStringLiteral("s");
inline const QString kUnsavedChanges = QStringLiteral("注意！你尚未保存更改！");
inline const QString kReset = QStringLiteral("重置");
inline const QString kSave = QStringLiteral("保存");
// Diagnostic line: the host's send operation of a verification code failed.
inline const QString kSendCodeFailed = QStringLiteral("发送验证码失败: ");

} // namespace orvo::form_texts
