#pragma once

#include <QString>

namespace orvo::dialog_texts {

// Buttons (the first three pass through Translations).
inline const QString kCancel = QStringLiteral("取消");
inline const QString kConfirm = QStringLiteral("确定");
inline const QString kProcessing = QStringLiteral("处理中...");
inline const QString kRetry = QStringLiteral("重试");

// Input dialog.
inline const QString kCurrentLocation = QStringLiteral("当前位置: ");
inline const QString kActionFailed = QStringLiteral("操作失败: ");

// HTML content dialog.
inline const QString kTitleLoading = QStringLiteral("loading...");
inline const QString kNoContent = QStringLiteral("暂无内容");
inline const QString kAgreementLoadFailed = QStringLiteral("加载协议内容失败: ");

// File download dialog.
inline const QString kDownloadTitle = QStringLiteral("下载文件");
inline const QString kFileName = QStringLiteral("文件名: ");
inline const QString kPreparing = QStringLiteral("正在准备下载...");
inline const QString kDownloading = QStringLiteral("下载中: ");
inline const QString kSizeSeparator = QStringLiteral(" / ");
inline const QString kSpeedSeparator = QStringLiteral(" • ");
inline const QString kPerSecond = QStringLiteral("/s");
inline const QString kDownloadDone = QStringLiteral("下载完成");
inline const QString kDownloadDoneToast = QStringLiteral("文件下载完成");
inline const QString kDownloadCancelled = QStringLiteral("下载已取消");
inline const QString kDownloadFailed = QStringLiteral("下载失败: ");
inline const QString kConfirmCancelTitle = QStringLiteral("确认取消");
inline const QString kConfirmCancelMessage = QStringLiteral("当前有下载任务，确认取消下载？");

// Diagnostics.
inline const QString kNoOverlay = QStringLiteral("没有可用的对话框层: ");
inline const QString kConfirmActionFailed = QStringLiteral("确认操作失败: ");

} // namespace orvo::dialog_texts
