#pragma once

#include <QString>

// Texts of the full-window image viewer.
namespace orvo::image_preview_texts {

inline const QString kRotateLeft = QStringLiteral("向左旋转");
inline const QString kRotateRight = QStringLiteral("向右旋转");
inline const QString kZoomOut = QStringLiteral("缩小");
inline const QString kZoomIn = QStringLiteral("放大");
inline const QString kReset = QStringLiteral("重置");
inline const QString kClose = QStringLiteral("关闭");
inline const QString kLoadFailed = QStringLiteral("预览图片加载失败");

} // namespace orvo::image_preview_texts
