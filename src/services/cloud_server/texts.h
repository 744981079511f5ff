#pragma once

#include <QString>

namespace orvo::upload_queue_texts {

// Before the file's name.
inline const QString kUploadFailed = QStringLiteral("上传失败: ");
// Before the error's text.
inline const QString kInitFailed = QStringLiteral("文件上传初始化失败: ");
inline const QString kUploadError = QStringLiteral("上传文件时出错: ");
inline const QString kCancelledByUser = QStringLiteral("Cancelled by user");

} // namespace orvo::upload_queue_texts
