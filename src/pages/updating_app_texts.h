#pragma once

#include <QString>

namespace orvo::updating_texts {

inline const QString kProductName = QStringLiteral("欧沃开黑");
inline const QString kChecking = QStringLiteral("正在检查更新...");
inline const QString kHeadingPrefix = QStringLiteral("v");
inline const QString kHeadingSuffix = QStringLiteral(" 更新内容:");
inline const QString kDownloading = QStringLiteral("正在下载，请稍候...");
inline const QString kInstalling = QStringLiteral("正在安装，请稍候...");
inline const QString kUnknown = QStringLiteral("--");
inline const QString kPerSecond = QStringLiteral("/s");
inline const QString kCurrentVersion = QStringLiteral("当前版本：v");

inline const QString kCloseTitle = QStringLiteral("确认关闭");
inline const QString kCloseContent = QStringLiteral("确认要退出更新吗？");
inline const QString kFailedTitle = QStringLiteral("更新失败");
inline const QString kFailedContent = QStringLiteral("下载或安装更新包时出现异常，是否重试？错误信息: ");

// Diagnostic lines.
inline const QString kCheckFailed = QStringLiteral("检查更新失败: ");
inline const QString kUpdateFailed = QStringLiteral("更新失败: ");

// Failures of the download and installation, shown after kFailedContent.
inline const QString kBadVersion = QStringLiteral("版本号不能用作文件名: ");
inline const QString kFolderUnsafe = QStringLiteral("临时文件夹不安全: ");
inline const QString kFolderFailed = QStringLiteral("无法创建临时文件夹: ");
inline const QString kFileOpenFailed = QStringLiteral("无法写入更新包: ");
inline const QString kFileWriteFailed = QStringLiteral("写入更新包失败: ");
inline const QString kHttpStatus = QStringLiteral("下载失败，状态码: ");
inline const QString kStalled = QStringLiteral("下载超时：%1 秒内没有收到数据");
inline const QString kNoVerifier = QStringLiteral("没有可用的安装包验证");
inline const QString kStartFailed = QStringLiteral("无法启动安装程序: ");

} // namespace orvo::updating_texts
