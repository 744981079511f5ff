#pragma once

#include <QString>

namespace orvo::user_process_texts {

inline const QString kWatchedListFailed = QStringLiteral("获取服务器进程列表失败: ");
inline const QString kStarted = QStringLiteral("进程监控已启动");
inline const QString kStopped = QStringLiteral("进程监控已停止");
inline const QString kSubmitFailed = QStringLiteral("上传进程信息失败: ");
inline const QString kReportFailed = QStringLiteral("更新进程列表失败: ");

} // namespace orvo::user_process_texts
