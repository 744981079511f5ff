#pragma once

#include <QString>

namespace orvo::cloud_server_texts {

// Running states as the daemon reports them.
inline const QString kRunning = QStringLiteral("运行中");
inline const QString kStopped = QStringLiteral("已停止");
inline const QString kStopping = QStringLiteral("停止中");
inline const QString kStarting = QStringLiteral("启动中");
inline const QString kConnecting = QStringLiteral("正在连接");
inline const QString kConnectionError = QStringLiteral("无法连接，我们正在修复中...");
inline const QString kUnknown = QStringLiteral("未知");
// Panel states.
inline const QString kInstalling = QStringLiteral("安装中");
inline const QString kRestoring = QStringLiteral("回档中");
inline const QString kExpired = QStringLiteral("已过期");
inline const QString kError = QStringLiteral("错误");

// Lines the daemon connection writes into a server's console, before their details.
inline const QString kConnectionErrorLine = QStringLiteral("连接错误: ");
inline const QString kConnectionCreateFailedLine = QStringLiteral("连接创建失败: ");
inline const QString kInstallingMark = QStringLiteral("【安装中】");
inline const QString kServerStatusLine = QStringLiteral("服务器状态:");
inline const QString kRestoringMark = QStringLiteral("【正在回档】");
inline const QString kRestoreCompletedLine = QStringLiteral("【回档完成】你现在可以启动服务器了");
// Why a daemon address is not opened: it is no ws:// or wss:// address.
inline const QString kUnsupportedAddress = QStringLiteral("不支持的连接地址");

// What an incomplete integration package form lacks, by field.
inline const QString kChooseGame = QStringLiteral("请选择游戏");
inline const QString kEnterIntegrationName = QStringLiteral("请输入整合包名称");
inline const QString kEnterGameVersion = QStringLiteral("请输入游戏版本");
inline const QString kEnterServerCore = QStringLiteral("请输入服务器核心");
inline const QString kChooseJavaVersion = QStringLiteral("请选择Java版本");
inline const QString kEnterClientUrl = QStringLiteral("请输入客户端下载地址");
inline const QString kEnterIntroduction = QStringLiteral("请输入整合包介绍");

} // namespace orvo::cloud_server_texts
