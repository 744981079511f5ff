#pragma once

#include <QString>

namespace orvo::app_exit_texts {

inline const QString kExitFailed = QStringLiteral("退出应用时发生错误: ");
inline const QString kCloseFlowFailed = QStringLiteral("关闭窗口失败");

} // namespace orvo::app_exit_texts
