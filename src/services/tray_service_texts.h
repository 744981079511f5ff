#pragma once

#include <QString>

// Texts of the tray icon, the tray messages, the message sound and the window host. Diagnostic
// prefixes are printed as "<prefix>: <error text>".
namespace orvo::tray_texts {

inline const QString kTitle = QStringLiteral("欧沃开黑");
inline const QString kTooltip = QStringLiteral("欧沃开黑 - 游戏娱乐平台");
inline const QString kShowMainWindow = QStringLiteral("显示主界面");
inline const QString kExit = QStringLiteral("退出");

inline const QString kTrayUnavailable = QStringLiteral("系统托盘不可用，托盘图标未创建");
inline const QString kTrayEventsRegistered = QStringLiteral("托盘事件监听注册成功");
inline const QString kInitFailed = QStringLiteral("系统托盘初始化失败");
inline const QString kMenuFailed = QStringLiteral("创建托盘菜单失败");
inline const QString kEventsFailed = QStringLiteral("注册托盘事件失败");
inline const QString kPreviewFailed = QStringLiteral("显示预览窗口失败");
inline const QString kMouseLeaveFailed = QStringLiteral("托盘鼠标离开处理失败");
inline const QString kShowWindowFailed = QStringLiteral("显示窗口失败");
inline const QString kHideWindowFailed = QStringLiteral("隐藏窗口到托盘失败");
inline const QString kHideWithoutTray = QStringLiteral("系统托盘不可用，窗口改为最小化");
inline const QString kWindowStateFailed = QStringLiteral("检查窗口状态失败");
inline const QString kExitFailed = QStringLiteral("退出应用失败");

inline const QString kSoundInitFailed = QStringLiteral("音效服务初始化失败");
inline const QString kSoundPlayFailed = QStringLiteral("播放新消息音效失败");

} // namespace orvo::tray_texts
