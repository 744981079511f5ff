#pragma once

#include <QString>

// Texts of the game centre: its frame, the hot games page and the class and search page.
namespace orvo::game_texts {

inline const QString kCentreTitle = QStringLiteral("P2P联机");
inline const QString kHotGames = QStringLiteral("热门游戏");
inline const QString kSearchHint = QStringLiteral("搜索游戏");
inline const QString kSearchPrefix = QStringLiteral("搜索：");
inline const QString kNavRetry = QStringLiteral("加载失败，点击重试");
inline const QString kLoadFailed = QStringLiteral("加载失败");
inline const QString kRetry = QStringLiteral("重试");
inline const QString kRecentlyPlayed = QStringLiteral("近期游玩");
inline const QString kRoomsButton = QStringLiteral("联机房间");
inline const QString kLatestNotices = QStringLiteral("最新公告");
inline const QString kNoticesFailed = QStringLiteral("公告加载失败");
inline const QString kNoNotices = QStringLiteral("暂无公告");
inline const QString kCannotOpenLink = QStringLiteral("无法打开链接: ");
inline const QString kOpenLinkError = QStringLiteral("打开链接时出错: ");
inline const QString kPlayersOnline = QStringLiteral("人在线");
inline const QString kNothingFound = QStringLiteral("未找到相关游戏");
inline const QString kEmptyClass = QStringLiteral("该分类暂无游戏");

// Class ids of the frame's own entries.
inline const QString kHotGameId = QStringLiteral("hot-game");
inline const QString kSearchGameId = QStringLiteral("search-game");

// The progress overlay of a join.
inline const QString kCancelLoading = QStringLiteral("取消加载");
inline const QString kCloseLoadingFailed = QStringLiteral("关闭加载页面失败: ");
inline const QString kCancelLoadingFailed = QStringLiteral("取消加载页面失败: ");

} // namespace orvo::game_texts
