#pragma once

#include <QString>

namespace orvo::backup_texts {

// Page.
inline const QString kTitle = QStringLiteral("备份");
inline const QString kSubtitle = QStringLiteral("在此页面可以创建和管理服务器备份，以防服务器数据丢失或损坏");
inline const QString kLoadFailed = QStringLiteral("加载备份失败");
inline const QString kLoadAction = QStringLiteral("加载备份");
inline const QString kCountSuffix = QStringLiteral("个备份已为此服务器创建");
inline const QString kNewBackup = QStringLiteral("新建备份");
inline const QString kNameLabel = QStringLiteral("备份名称");
inline const QString kSizeLabel = QStringLiteral("备份大小");
inline const QString kCreatedLabel = QStringLiteral("创建时间");
inline const QString kLockedMark = QStringLiteral(" 🔒");
inline const QString kRestoreTip = QStringLiteral("恢复备份");
inline const QString kDownloadTip = QStringLiteral("下载备份");
inline const QString kUnlockTip = QStringLiteral("解锁备份");
inline const QString kLockTip = QStringLiteral("锁定备份");
inline const QString kDeleteTip = QStringLiteral("删除备份");
inline const QString kEmpty = QStringLiteral("暂无备份");
inline const QString kEmptyHint = QStringLiteral("点击右下角的【新建备份】按钮创建备份");
inline const QString kUpgradeHint = QStringLiteral("请前往【升级】页面添加备份");
inline const QString kUpgrade = QStringLiteral("升级");
inline const QString kPleaseWait = QStringLiteral("请稍等...");
inline const QString kBackupPrefix = QStringLiteral("备份");
inline const QString kCreated = QStringLiteral("创建成功");
inline const QString kDeleted = QStringLiteral("删除成功");
inline const QString kLocked = QStringLiteral("此备份已被锁定，无法删除");
inline const QString kDeleteFailed = QStringLiteral("删除备份失败: ");
inline const QString kUnlock = QStringLiteral("解锁");
inline const QString kLock = QStringLiteral("锁定");
inline const QString kSucceeded = QStringLiteral("成功");
inline const QString kToggleFailed = QStringLiteral("备份失败: ");
inline const QString kNoDownloadUrl = QStringLiteral("获取备份下载链接失败");
inline const QString kDownloadFailed = QStringLiteral("下载备份失败: ");

// Delete dialog.
inline const QString kConfirmDelete = QStringLiteral("确认删除");
inline const QString kDeleteQuestion = QStringLiteral("您确定要删除以下备份吗？");
inline const QString kDeleteWarning = QStringLiteral("警告：此操作将删除备份文件，且无法恢复！");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kDelete = QStringLiteral("删除");
inline const QString kDeleting = QStringLiteral("删除中...");

// Create dialog.
inline const QString kNameHint = QStringLiteral("请输入备份名称");
inline const QString kNameEmpty = QStringLiteral("备份名称不能为空");
inline const QString kNameTooLong = QStringLiteral("备份名称不能超过30个字符");
inline const QString kIgnoredLabel = QStringLiteral("排除的文件和目录");
inline const QString kIgnoredHint = QStringLiteral("请输入要忽略的文件或文件夹，每行一个");
inline const QString kIgnoredHelp =
    QStringLiteral("输入生成此备份时要忽略的文件或文件夹。留空使用 服务器目录根目录中 .pteroignore "
                   "文件的内容（如果存在）。");
inline const QString kLockOption = QStringLiteral("锁定");
inline const QString kLockHelp = QStringLiteral("防止此备份被删除，直到解锁。");
inline const QString kCreate = QStringLiteral("创建");
inline const QString kCreateFailed = QStringLiteral("创建备份失败: ");

// Restore dialog.
inline const QString kConfirmRestore = QStringLiteral("确认恢复");
inline const QString kRestoreQuestion =
    QStringLiteral("该服务器将停止以恢复备份。备份开始后，您将无法控制服务器电源状态、访问文件管理器或创建其"
                   "他备份直到它完成。您确"
                   "定要恢复以下备份吗？");
inline const QString kDeleteFiles = QStringLiteral("删除文件");
inline const QString kDeleteFilesHelp = QStringLiteral("在恢复此备份之前删除所有文件和文件夹。");
inline const QString kRestoreWarning =
    QStringLiteral("警告：此操作将使服务器回退到备份时的状态，可能会导致数据丢失！");
inline const QString kRestore = QStringLiteral("恢复");
inline const QString kRestoreStarted = QStringLiteral("回档已开始");
inline const QString kRestoreAction = QStringLiteral("恢复备份");

} // namespace orvo::backup_texts
