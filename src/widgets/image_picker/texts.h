#pragma once

#include <QString>

// Texts of the image picker and its cropper.
namespace orvo::image_picker_texts {

inline const QString kStillTitle = QStringLiteral("上传图片");
inline const QString kStillSubtitle = QStringLiteral("仅支持JPG/PNG");
inline const QString kGifTitle = QStringLiteral("选择GIF");
inline const QString kGifSubtitle = QStringLiteral("限时免费开放");
inline const QString kClose = QStringLiteral("关闭");
// The filter of a file picker that lets every file be chosen.
inline const QString kAllFilesFilter = QStringLiteral("所有文件 (*)");

inline const QString kCropTitle = QStringLiteral("裁剪图片");
inline const QString kRotateLeft = QStringLiteral("向左旋转90°");
inline const QString kRotateRight = QStringLiteral("向右旋转90°");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kConfirm = QStringLiteral("确定");
inline const QString kProcessingButton = QStringLiteral("处理中...");
inline const QString kProcessing = QStringLiteral("正在处理图片...");
inline const QString kPleaseWait = QStringLiteral("请耐心等待");
inline const QString kCropFailed = QStringLiteral("图片裁剪失败: "); // followed by the failure
inline const QString kUploadFailed = QStringLiteral("图片上传失败，请重试");

inline const QString kGifUploadTitle = QStringLiteral("上传GIF图片");
inline const QString kGifUploading = QStringLiteral("正在上传GIF图片...");
inline const QString kGifUploadFailed = QStringLiteral("GIF上传失败，请重试");
inline const QString kGifUploadError = QStringLiteral("GIF上传出错: "); // followed by the error
inline const QString kNotAGif = QStringLiteral("所选文件不是GIF图片");

// Failure texts of reading and cropping (shown after the prefixes above, or as diagnostics).
inline const QString kUnreadableImage = QStringLiteral("无法读取图片");
inline const QString kEmptySelection = QStringLiteral("裁剪区域为空");
inline const QString kEncodeFailed = QStringLiteral("图片编码失败");
inline const QString kFileUnreadable = QStringLiteral("无法读取文件: ");
inline const QString kPickerTask = QStringLiteral("选择图片失败");

} // namespace orvo::image_picker_texts
