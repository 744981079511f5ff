#pragma once

#include <QString>

namespace orvo::texts {

inline const QString kUploadTooLarge = QStringLiteral("文件大小超过限制(5MB)");
inline const QString kUploadSignedOut = QStringLiteral("未登录，无法上传文件");
inline const QString kUploadHttpFailed = QStringLiteral("api上传失败: "); // followed by the HTTP status
inline const QString kUploadFailed = QStringLiteral("上传失败");
inline const QString kUploadUnreadableAnswer = QStringLiteral("解析响应失败");
inline const QString kUploadError = QStringLiteral("上传出错: ");
inline const QString kUploadEmptyFile = QStringLiteral("文件为空，无法上传");
inline const QString kUploadUnreadableFile = QStringLiteral("无法读取文件: ");
inline const QString kUploadChunkFailed = QStringLiteral("第 %1/%2 块上传失败");
inline const QString kMergeWithoutAddress = QStringLiteral("合并文件失败: 应答中没有文件地址");

} // namespace orvo::texts
