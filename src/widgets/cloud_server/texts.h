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

// Resource charts.
inline const QString kCpuUsage = QStringLiteral("CPU使用率");
inline const QString kMemoryUsage = QStringLiteral("内存使用率");
inline const QString kNetworkUsage = QStringLiteral("网络使用率");
inline const QString kUpload = QStringLiteral("上传: ");
inline const QString kDownload = QStringLiteral("下载: ");

// Command input and shortcut commands.
inline const QString kCommandHint = QStringLiteral("在此输入指令...");
inline const QString kShortcutCommands = QStringLiteral("快捷指令");
inline const QString kSearchCommands = QStringLiteral("搜索指令...");
inline const QString kCommandsLoadFailed = QStringLiteral("加载快捷指令失败");
inline const QString kNoMatchingCommands = QStringLiteral("没有找到匹配的指令");
inline const QString kNoCommands = QStringLiteral("没有可用的指令");
inline const QString kCommandNotSent = QStringLiteral("服务器未连接，指令未发送");

} // namespace orvo::cloud_server_widget_texts
