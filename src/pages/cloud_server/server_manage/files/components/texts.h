#pragma once

#include "models/cloud_server/server_file.h"

#include <QString>

namespace orvo::file_view_texts {

inline const QString kEmptyFolder = QStringLiteral("此文件夹为空");
inline const QString kTooManyFiles = QStringLiteral("最多只能显示200个文件数量，请使用SFTP进行管理");
inline const QString kName = QStringLiteral("名称");
inline const QString kSize = QStringLiteral("大小");
inline const QString kType = QStringLiteral("类型");
inline const QString kModified = QStringLiteral("修改日期");
// Follows the number of dragged entries.
inline const QString kFilesSuffix = QStringLiteral(" 个文件");

// The "类型" column's text of a kind.
inline QString kindName(FileType type) {
    static const QString names[kFileTypeCount] = {
        QStringLiteral("文件夹"),       QStringLiteral("图片"),
        QStringLiteral("JSON 文件"),    QStringLiteral("YAML 文件"),
        QStringLiteral("属性文件"),     QStringLiteral("JavaScript 文件"),
        QStringLiteral("Shell 脚本"),   QStringLiteral("文本文件"),
        QStringLiteral("XML 文件"),     QStringLiteral("JAR 文件"),
        QStringLiteral("音频文件"),     QStringLiteral("视频文件"),
        QStringLiteral("ZIP 压缩文件"), QStringLiteral("RAR 压缩文件"),
        QStringLiteral("7Z 压缩文件"),  QStringLiteral("压缩文件"),
        QStringLiteral("PDF 文档"),     QStringLiteral("Word 文档"),
        QStringLiteral("Excel 文档"),   QStringLiteral("PowerPoint 文档"),
        QStringLiteral("未知类型"),
    };
    return names[int(type)];
}

} // namespace orvo::file_view_texts

namespace orvo::file_manager_texts {

// The toolbar's tooltips.
inline const QString kNewFolder = QStringLiteral("新建文件夹");
inline const QString kNewFile = QStringLiteral("新建文件");
inline const QString kUpload = QStringLiteral("上传文件");
inline const QString kDelete = QStringLiteral("删除");
inline const QString kSftpInfo = QStringLiteral("SFTP信息");
inline const QString kListView = QStringLiteral("列表视图");
inline const QString kGridView = QStringLiteral("网格视图");
// The breadcrumb's tooltips and its root segment.
inline const QString kBack = QStringLiteral("后退");
inline const QString kForward = QStringLiteral("前进");
inline const QString kUp = QStringLiteral("上级目录");
inline const QString kHome = QStringLiteral("主目录");
inline const QString kRefresh = QStringLiteral("刷新");
inline const QString kRoot = QStringLiteral("根目录");
// The status strip: the prefix, the number of selected entries, the suffix.
inline const QString kSelectedPrefix = QStringLiteral("已选择 ");
inline const QString kSelectedSuffix = QStringLiteral(" 个文件");

} // namespace orvo::file_manager_texts

namespace orvo::file_dialog_texts {

// The SFTP information.
inline const QString kSftpTitle = QStringLiteral("SFTP 连接信息");
inline const QString kSftpAddress = QStringLiteral("SFTP 地址");
inline const QString kUserName = QStringLiteral("用户名");
inline const QString kCopyTooltip = QStringLiteral("复制到剪贴板");
inline const QString kCopied = QStringLiteral("已复制到剪贴板");
inline const QString kPasswordNote = QStringLiteral("你的 SFTP 密码与欧沃登录密码相同");
inline const QString kSftpTutorial = QStringLiteral("SFTP 使用教程");
inline const QString kClose = QStringLiteral("关闭");
// The picture preview.
inline const QString kImageFailed = QStringLiteral("加载图片失败");
inline const QString kVideoPreview = QStringLiteral("视频预览");
// The editor.
inline const QString kEditFile = QStringLiteral("编辑文件");
inline const QString kNewFile = QStringLiteral("新建文件");
inline const QString kFileName = QStringLiteral("文件名");
inline const QString kFileNameHint = QStringLiteral("输入文件名（如：example.txt）");
inline const QString kLoading = QStringLiteral("正在加载文件内容...");
inline const QString kLoadFailedPrefix = QStringLiteral("加载文件内容失败: ");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kSave = QStringLiteral("保存");
inline const QString kNameEmpty = QStringLiteral("文件名不能为空");
inline const QString kNameSeparator = QStringLiteral("文件名不能包含路径分隔符");
inline const QString kNameDots = QStringLiteral("文件名不能为 . 或 ..");
inline const QString kNameControl = QStringLiteral("文件名不能包含控制字符");
inline const QString kFileSavedPrefix = QStringLiteral("文件");
inline const QString kUpdated = QStringLiteral("已更新");
inline const QString kCreated = QStringLiteral("已创建");
inline const QString kExistsTitle = QStringLiteral("文件已存在");
// Around the name: "当前文件夹中已有“<名称>”，是否覆盖？"
inline const QString kExistsBefore = QStringLiteral("当前文件夹中已有“");
inline const QString kExistsAfter = QStringLiteral("”，是否覆盖？");
// The files page.
inline const QString kCannotOpen = QStringLiteral("暂不支持打开此类型的文件");

} // namespace orvo::file_dialog_texts

namespace orvo::upload_list_texts {

inline const QString kTitle = QStringLiteral("正在上传的文件");
// Follows the number of rows: "3个文件".
inline const QString kCountSuffix = QStringLiteral("个文件");
inline const QString kCancelAll = QStringLiteral("取消所有");
inline const QString kEmpty = QStringLiteral("没有正在上传的文件");
inline const QString kAllCancelled = QStringLiteral("已取消所有上传任务");
inline const QString kNoSpeed = QStringLiteral("0 B/s");
inline const QString kPerSecond = QStringLiteral("/s");
// The drop overlay.
inline const QString kDropTitle = QStringLiteral("释放鼠标上传文件");
inline const QString kDropHint = QStringLiteral("可以同时上传多个文件但");
inline const QString kDropNoFolders = QStringLiteral("不支持文件夹");
// The upload type dialog.
inline const QString kTypeTitle = QStringLiteral("选择上传类型");
inline const QString kUploadFiles = QStringLiteral("上传文件");
inline const QString kUploadFilesHint = QStringLiteral("选择一个或多个文件进行上传");
inline const QString kUploadFolder = QStringLiteral("上传文件夹");
inline const QString kUploadFolderHint =
    QStringLiteral("上传整个文件夹，将保留内部目录结构，但不包含外层文件夹本身");
inline const QString kNotes = QStringLiteral("注意事项");
inline const QString kNoteStay = QStringLiteral("文件上传过程中请勿离开当前页面，否则将导致上传任务中断。");
inline const QString kNoteArchive = QStringLiteral(
    "上传文件数量过多的文件夹时，建议打包成压缩文件上传，避免可能出现网络原因导致部分文件上传失败。");
inline const QString kNoteDrop =
    QStringLiteral("支持拖放文件上传，如果你是以“管理员身份”运行，那么这个功能会失效。");
inline const QString kCancel = QStringLiteral("取消");

} // namespace orvo::upload_list_texts
