#pragma once

#include <QString>

namespace orvo::server_list_texts {

inline const QString kLoadFailed = QStringLiteral("获取服务器列表失败");
inline const QString kRetry = QStringLiteral("重试");
inline const QString kAddress = QStringLiteral("地址：");
inline const QString kClickToCopy = QStringLiteral("点击复制");
inline const QString kAddressCopied = QStringLiteral("地址已复制到剪贴板");
inline const QString kExpired = QStringLiteral("已过期");
inline const QString kDaysLeft = QStringLiteral("剩余天数：");
inline const QString kDays = QStringLiteral("天");
inline const QString kNoFigure = QStringLiteral("--");
// "CPU使用率(" limit "%表示" cores "核心)"
inline const QString kCpuTooltip = QStringLiteral("CPU使用率(%1%表示%2核心)");
inline const QString kMemoryTooltip = QStringLiteral("内存使用量");
inline const QString kDiskTooltip = QStringLiteral("磁盘使用量");

inline const QString kStart = QStringLiteral("启动服务器");
inline const QString kRestart = QStringLiteral("重启服务器");
inline const QString kStop = QStringLiteral("停止服务器");
inline const QString kForceStop = QStringLiteral("强制停止服务器");
inline const QString kForceStopTitle = QStringLiteral("强制停止确认");
inline const QString kForceStopQuestion = QStringLiteral("确认强制停止服务器？可能会导致您的游戏回档。");

inline const QString kStatusHeading = QStringLiteral("服务器运行状态说明:");

inline const QString kTutorialTitle = QStringLiteral("云服开服教程");
inline const QString kTutorialLine = QStringLiteral("跟着教程走，开服更快捷");
inline const QString kOpenTutorial = QStringLiteral("跳转教程");
inline const QString kPanelHeading = QStringLiteral("云服-您的云端服务器");
inline const QString kAdvantageTitle = QStringLiteral("云服优势");
inline const QString kAdvantageText =
    QStringLiteral("云服可以获得更高的稳定性、更好的网络连接速度和更强大的硬件性能， "
                   "提供更好的游戏体验和更高的游戏流畅度，同时也能够更自由地定制游戏环境和管理玩家。 ");
inline const QString kDataTitle = QStringLiteral("云服数据");
inline const QString kDataText = QStringLiteral(
    "云服拥有多重数据备份和灾备机制，数据加密和访问控制等安全措施，确保客户数据在传输、存储和处理过程中有严格"
    "的保密机制，可信赖、稳健、高效。");
inline const QString kBackupTitle = QStringLiteral("云服备份");
inline const QString kBackupText =
    QStringLiteral("云服备份的主要优势是可以随时可回档。 "
                   "无论是意外数据丢失、系统故障还是人为错误操作，都可以通过云服备份快速"
                   "恢复丢失的数据和服务。这可以极大地节省维护成本和提高系统可用性。");

// The tutorial page of the documentation site that the empty panel opens.
inline const QString kTutorialPath = QStringLiteral("/post/10");

} // namespace orvo::server_list_texts
