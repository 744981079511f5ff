#pragma once

#include <QString>

namespace orvo::integration_dialog_texts {

inline const QString kUploadTitle = QStringLiteral("上传整合包");
inline const QString kManageTitle = QStringLiteral("管理我的整合包");
inline const QString kNoPackages = QStringLiteral("暂无整合包");
inline const QString kUploadFirst = QStringLiteral("快去上传你的第一个整合包吧！");
inline const QString kClose = QStringLiteral("关闭");

// The upload dialog's form step.
inline const QString kTutorialQuestion = QStringLiteral("不知道如何制作整合包？");
inline const QString kTutorialLink = QStringLiteral("查看教程");
inline const QString kTutorialPath = QStringLiteral("/post/162");
inline const QString kRequiredMark = QStringLiteral(" *");
inline const QString kGameLabel = QStringLiteral("选择游戏 *");
inline const QString kNoGames = QStringLiteral("暂无游戏可选");
inline const QString kChooseGame = QStringLiteral("请选择游戏");
inline const QString kImageLabel = QStringLiteral("Java版本 *");
inline const QString kChooseGameFirst = QStringLiteral("请先选择游戏");
inline const QString kNoImages = QStringLiteral("暂无可用镜像");
inline const QString kChoose = QStringLiteral("请选择");
inline const QString kNameLabel = QStringLiteral("整合包名称");
inline const QString kNameHint = QStringLiteral("请输入整合包名称");
inline const QString kVersionLabel = QStringLiteral("游戏版本");
inline const QString kVersionHint = QStringLiteral("请输入游戏版本，如：1.20.1");
inline const QString kCoreLabel = QStringLiteral("服务器核心");
inline const QString kCoreHint = QStringLiteral("请输入服务器核心，如：server.jar");
inline const QString kClientUrlLabel = QStringLiteral("客户端下载地址");
inline const QString kClientUrlHint = QStringLiteral("请输入客户端下载地址");
inline const QString kIntroductionLabel = QStringLiteral("整合包介绍");
inline const QString kIntroductionHint = QStringLiteral("请输入整合包介绍");
inline const QString kLoadGamesFailed = QStringLiteral("加载游戏列表失败: "); // followed by the error

// The action buttons and the submission.
inline const QString kNext = QStringLiteral("下一步");
inline const QString kPrevious = QStringLiteral("上一步");
inline const QString kSubmit = QStringLiteral("提交");
inline const QString kSubmitting = QStringLiteral("提交中...");
inline const QString kSubmitted = QStringLiteral("整合包提交成功！");
inline const QString kSubmitFailed = QStringLiteral("提交失败: "); // followed by the error

// The file step.
inline const QString kFileHeading = QStringLiteral("选择整合包文件");
inline const QString kZipOnly = QStringLiteral("仅支持 .zip 格式的压缩包");
inline const QString kChooseFile = QStringLiteral("选择文件");
inline const QString kChoosing = QStringLiteral("选择中...");
inline const QString kFileUploaded = QStringLiteral("文件上传成功");
inline const QString kUnknownFile = QStringLiteral("未知文件");
inline const QString kChooseAgain = QStringLiteral("重新选择文件");
inline const QString kUploading = QStringLiteral("正在上传文件...");
inline const QString kCancelUpload = QStringLiteral("取消上传");
inline const QString kProgress = QStringLiteral("上传进度");
inline const QString kSpeed = QStringLiteral("上传速度: ");
inline const QString kPickFailed = QStringLiteral("选择文件失败: "); // followed by the error
inline const QString kNoFileChosen = QStringLiteral("请选择要上传的文件");
inline const QString kUploadFailed = QStringLiteral("上传失败: "); // followed by the error

// The management dialog.
inline const QString kColumnName = QStringLiteral("整合包名称");
inline const QString kColumnIntroduction = QStringLiteral("整合包介绍");
inline const QString kColumnVersion = QStringLiteral("游戏版本");
inline const QString kColumnCore = QStringLiteral("服务器核心");
inline const QString kColumnVerdict = QStringLiteral("通过测试");
inline const QString kColumnLikes = QStringLiteral("点赞数");
inline const QString kColumnDislikes = QStringLiteral("踩数");
inline const QString kColumnTime = QStringLiteral("上传时间");
inline const QString kColumnActions = QStringLiteral("操作");
inline const QString kPassed = QStringLiteral("已通过");
inline const QString kFailed = QStringLiteral("未通过");
inline const QString kUntested = QStringLiteral("未测试");
inline const QString kUnknown = QStringLiteral("未知");
inline const QString kDeletePackage = QStringLiteral("删除整合包");
inline const QString kConfirmDelete = QStringLiteral("确认删除");
// "确定要删除整合包 \"<name>\" 吗？此操作不可撤销。"
inline const QString kConfirmDeleteBefore = QStringLiteral("确定要删除整合包 \"");
inline const QString kConfirmDeleteAfter = QStringLiteral("\" 吗？此操作不可撤销。");

} // namespace orvo::integration_dialog_texts
