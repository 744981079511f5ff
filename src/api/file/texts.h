#pragma once

#include <QString>

namespace orvo::texts {

inline const QString kUploadTooLarge = QStringLiteral("文件大小超过限制(5MB)");
inline const QString kUploadSignedOut = QStringLiteral("未登录，无法上传文件");
inline const QString kUploadHttpFailed = QStringLiteral("api上传失败: "); // followed by the HTTP status
inline const QString kUploadFailed = QStringLiteral("上传失败");
inline const QString kUploadUnreadableAnswer = QStringLiteral("解析响应失败");
inline const QString kUploadError = QStringLiteral("上传出错: ");
inline const QString kReadFileFailed = QStringLiteral("读取文件失败: ");    // followed by the reason
inline const QString kFileChanged = QStringLiteral("文件在上传期间被修改"); // a piece read short
inline const QString kChunkFailed = QStringLiteral("切片 %1 上传失败，请检查网络连接和服务器状态");
inline const QString kMergeFailed = QStringLiteral("文件合并失败");
inline const QString kUploadCancelled = QStringLiteral("用户取消上传");

} // namespace orvo::texts
