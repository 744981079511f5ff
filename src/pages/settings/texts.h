#pragma once

#include <QString>

namespace orvo::settings_page_texts {

// Appearance
inline const QString kAppearanceTitle = QStringLiteral("外观主题");
// System
inline const QString kSystemTitle = QStringLiteral("系统设置");
inline const QString kAutoLaunch = QStringLiteral("开机启动");
inline const QString kAutoLaunchHint = QStringLiteral("开启后，系统启动时自动运行本应用");
inline const QString kResetExit = QStringLiteral("重置退出选择");
inline const QString kResetExitHint = QStringLiteral("清除之前保存的退出方式选择，下次关闭窗口时将重新询问");
inline const QString kReset = QStringLiteral("重置");
inline const QString kResetDone = QStringLiteral("已重置退出选择设置");
inline const QString kCleanNetwork = QStringLiteral("清理网络注册表");
inline const QString kCleanNetworkHint =
    QStringLiteral("P2P联机会产生较多无用注册表，此功能用于清理无用注册表");
inline const QString kClean = QStringLiteral("清理");
inline const QString kCleaning = QStringLiteral("清理中...");
inline const QString kCleanDone = QStringLiteral("网络配置清理完成");
inline const QString kCleanFailed = QStringLiteral("网络配置清理失败");
inline const QString kCleanErrorPrefix = QStringLiteral("清理失败: ");
inline const QString kCleanNothingHere = QStringLiteral("当前系统没有需要清理的网络配置");
// Update log
inline const QString kUpdateLogTitle = QStringLiteral("更新日志");
inline const QString kCurrentVersionPrefix = QStringLiteral("当前版本: V");
inline const QString kMotto = QStringLiteral("记录点滴，记录你我成长的脚步。");
inline const QString kCheckUpdate = QStringLiteral("检查更新");
inline const QString kPleaseWait = QStringLiteral("请稍等...");
inline const QString kNoRecords = QStringLiteral("暂无更新记录");
inline const QString kNewVersion = QStringLiteral("发现新版本");
inline const QString kNewVersionDefault = QStringLiteral("检测到新版本，是否立即重启更新？");
inline const QString kUpToDate = QStringLiteral("当前已是最新版本");
inline const QString kRestartFailed = QStringLiteral("重启失败，请手动重新打开客户端");
// "V" + version + " 更新记录 (" + date + ")"
inline QString recordHeading(const QString& version, const QString& date) {
    return QStringLiteral("V%1 更新记录 (%2)").arg(version, date);
}

} // namespace orvo::settings_page_texts
