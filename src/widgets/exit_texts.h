#pragma once

#include <QString>

namespace orvo::exit_texts {

inline const QString kTitle = QStringLiteral("退出确认");
inline const QString kPrompt = QStringLiteral("请选择退出方式：");
inline const QString kClose = QStringLiteral("关闭程序");
inline const QString kMinimizeToTray = QStringLiteral("最小化到托盘");
inline const QString kRemember = QStringLiteral("记住我的选择");
inline const QString kCancel = QStringLiteral("取消");  // shown through Translations::t
inline const QString kConfirm = QStringLiteral("确定"); // shown through Translations::t
inline const QString kExiting = QStringLiteral("正在退出...");
inline const QString kCloseButton = QStringLiteral("关闭");

} // namespace orvo::exit_texts
