#pragma once

#include <QString>

namespace orvo::process_texts {

inline const QString kApiUnavailable = QStringLiteral("无法初始化 Windows API: ");
inline const QString kWindowEnumFailed = QStringLiteral("枚举窗口失败: ");

} // namespace orvo::process_texts
