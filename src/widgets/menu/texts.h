#pragma once

#include <QString>

namespace orvo::menu_texts {

inline const QString kMessages = QStringLiteral("私信");
inline const QString kRecommended = QStringLiteral("官方推荐");
inline const QString kCloud = QStringLiteral("云服");
inline const QString kGameHall = QStringLiteral("P2P联机大厅");
inline const QString kBackToRoom = QStringLiteral("返回游戏房间");
inline const QString kAddServer = QStringLiteral("添加服务器");
inline const QString kHotGameClass = QStringLiteral("热门游戏");
inline const QString kUserSettings = QStringLiteral("用户设置");
inline const QString kSignOut = QStringLiteral("退出登录");
inline const QString kSignOutQuestion = QStringLiteral("确定要退出登录吗？");
inline const QString kMarkRead = QStringLiteral("标为已读");
inline const QString kMute = QStringLiteral("消息免打扰");
inline const QString kUnmute = QStringLiteral("取消免打扰");
inline const QString kActionFailed = QStringLiteral("操作失败：");
inline const QString kLoadChannelsFailed = QStringLiteral("加载服务器列表失败");
inline const QString kProductShortName = QStringLiteral("欧沃");

} // namespace orvo::menu_texts
