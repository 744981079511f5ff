#pragma once

#include <QString>

// The launch settings page and its startup variables card.
namespace orvo::launch_settings_texts {

inline const QString kTitle = QStringLiteral("启动设置");
inline const QString kSubtitle =
    QStringLiteral("在此页面可以配置服务器的启动参数，包括启动脚本、内存分配和JVM参数。重启生效");

inline const QString kServerInfoTitle = QStringLiteral("更改服务器详细信息");
inline const QString kServerName = QStringLiteral("服务器名称");
inline const QString kRenamed = QStringLiteral("服务器名称已更新");

inline const QString kReinstallTitle = QStringLiteral("重新安装服务器");
inline const QString kReinstallText = QStringLiteral(
    "重新安装服务器将停止当前, "
    "然后重新运行最初设置的安装包。在此过程中可能会删除或修改某些文件，请在操作之前备份您的数据。");
inline const QString kReinstallButton = QStringLiteral("重新安装服务器");
inline const QString kProcessing = QStringLiteral("处理中...");
inline const QString kReinstallConfirmTitle = QStringLiteral("确认重新安装");
inline const QString kReinstallConfirmText =
    QStringLiteral("本次重新安装不会清空你的服务器文件，但建议先备份你的存档。确认重新安装服务器？");
inline const QString kReinstallStarted = QStringLiteral("服务器正在开始重新安装");

inline const QString kCommandTitle = QStringLiteral("启动命令");

inline const QString kRuntimeTitle = QStringLiteral("运行环境");
inline const QString kRuntimeLabel = QStringLiteral("游戏服务运行环境");
inline const QString kRuntimeNote = QStringLiteral("更改运行环境将在下次重启服务器时生效");
inline const QString kCurrentRuntimePrefix = QStringLiteral("当前环境: ");
inline const QString kNoRuntimes = QStringLiteral("没有可用的运行环境");
inline const QString kRuntimeChangedPrefix = QStringLiteral("运行环境已更新为 ");

inline const QString kAutoRenewTitle = QStringLiteral("自动续费开关");
inline const QString kAutoRenewText = QStringLiteral("开启后，服务器到期时将自动续费");
inline const QString kAutoRenewOn = QStringLiteral("开启自动续费");
inline const QString kAutoRenewOff = QStringLiteral("关闭自动续费");
inline const QString kAutoRenewChangedPrefix = QStringLiteral("自动续费状态已");
inline const QString kOn = QStringLiteral("开启");
inline const QString kOff = QStringLiteral("关闭");

inline const QString kArgsTitle = QStringLiteral("启动命令参数");
inline const QString kNoArgs = QStringLiteral("暂无启动参数配置");
inline const QString kArgSaved = QStringLiteral("启动参数已更新");
inline const QString kArgsLoadFailedPrefix = QStringLiteral("加载启动参数失败: ");

} // namespace orvo::launch_settings_texts
