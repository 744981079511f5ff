#pragma once

#include <QString>

namespace orvo::cloud_server_widget_texts {

inline const QString kCopied = QStringLiteral("已复制到剪贴板");

// Power buttons.
inline const QString kStart = QStringLiteral("启动");
inline const QString kRestart = QStringLiteral("重启");
inline const QString kStop = QStringLiteral("停止");
inline const QString kForceStop = QStringLiteral("强制停止");
inline const QString kForceStopTitle = QStringLiteral("强制停止确认");
inline const QString kForceStopQuestion = QStringLiteral("确认强制停止服务器？可能会导致您的游戏回档。");

// List pages.
inline const QString kRetry = QStringLiteral("重试");
inline const QString kClickToCopy = QStringLiteral("点击复制");
inline const QString kCopiedValue = QStringLiteral("已复制: ");

} // namespace orvo::cloud_server_widget_texts
