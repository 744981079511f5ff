#pragma once

#include <QString>

namespace orvo::database_texts {

// Page.
inline const QString kTitle = QStringLiteral("数据库");
inline const QString kSubtitle = QStringLiteral("使用前确保您的服务器涉及到MySQL数据库存储");
inline const QString kLoadFailed = QStringLiteral("加载数据库失败");
inline const QString kLoadAction = QStringLiteral("加载数据库");
inline const QString kCountSuffix = QStringLiteral("个数据库已为此服务器创建");
inline const QString kNewDatabase = QStringLiteral("新建数据库");
inline const QString kNameLabel = QStringLiteral("数据库名称");
inline const QString kHostLabel = QStringLiteral("数据库主机地址");
inline const QString kRemoteLabel = QStringLiteral("连接IP白名单");
inline const QString kUserLabel = QStringLiteral("用户名");
inline const QString kDetailsTip = QStringLiteral("查看详情");
inline const QString kDeleteTip = QStringLiteral("删除数据库");
inline const QString kEmpty = QStringLiteral("暂无数据库");
inline const QString kEmptyHint = QStringLiteral("点击右下角的【新建数据库】按钮创建数据库");
inline const QString kUpgradeHint = QStringLiteral("请前往【升级】页面添加数据库");
inline const QString kUpgrade = QStringLiteral("升级");
inline const QString kDeleteTitle = QStringLiteral("删除确认");
inline const QString kDeleteQuestionPrefix = QStringLiteral("您确定要删除数据库");
inline const QString kDeleteQuestionSuffix = QStringLiteral("吗？此操作不可恢复。");
inline const QString kDatabasePrefix = QStringLiteral("数据库");
inline const QString kDeleted = QStringLiteral("已删除");
inline const QString kDeleteAction = QStringLiteral("删除数据库");

// Create dialog.
inline const QString kCreateTitle = QStringLiteral("创建新数据库");
inline const QString kNameHint = QStringLiteral("请输入数据库名称");
inline const QString kRemoteHint = QStringLiteral("请输入连接IP白名单");
inline const QString kRemoteHelp = QStringLiteral("允许哪些IP地址连接数据库，\"%\"表示允许所有IP连接");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kCreate = QStringLiteral("创建");
inline const QString kCreated = QStringLiteral("创建成功");
inline const QString kCreateAction = QStringLiteral("创建数据库");

// Details dialog.
inline const QString kDetailsTitle = QStringLiteral("数据库详情");
inline const QString kPasswordLabel = QStringLiteral("密码");
inline const QString kJdbcLabel = QStringLiteral("JDBC 连接代码");
inline const QString kCopiedSuffix = QStringLiteral(" 已复制到剪贴板");
inline const QString kPasswordCopied = QStringLiteral("密码已复制到剪贴板");
inline const QString kResetPassword = QStringLiteral("重置密码");
inline const QString kResetting = QStringLiteral("重置中...");
inline const QString kResetTitle = QStringLiteral("重置密码确认");
inline const QString kResetQuestionPrefix = QStringLiteral("确定要重置数据库");
inline const QString kResetQuestionSuffix = QStringLiteral("的密码吗？重置后原密码将失效。");
inline const QString kResetDone = QStringLiteral("数据库密码重置成功，请重新查看详情获取新密码");
inline const QString kResetAction = QStringLiteral("重置数据库密码");
inline const QString kMask = QStringLiteral("•");

} // namespace orvo::database_texts
