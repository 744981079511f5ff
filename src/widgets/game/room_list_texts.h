#pragma once

#include <QString>

// Texts of the rooms list of a game.
namespace orvo::room_list_texts {

inline const QString kPlayersSuffix = QStringLiteral(" 玩家");
inline const QString kRoomsSuffix = QStringLiteral(" 房间");
inline const QString kJoin = QStringLiteral("加入");
inline const QString kAllowJoin = QStringLiteral("允许加入");
inline const QString kNoJoin = QStringLiteral("禁止加入");
inline const QString kLoadFailed = QStringLiteral("加载失败");
inline const QString kRetry = QStringLiteral("重试");
inline const QString kNoRooms = QStringLiteral("暂无房间");
inline const QString kNoRoomsHint = QStringLiteral("点击下方\"创建房间\"按钮创建一个新房间");
inline const QString kSearchHint = QStringLiteral("搜索房间号或名称");
inline const QString kNoPassword = QStringLiteral("无密码");
inline const QString kJoinRoom = QStringLiteral("加入房间");
inline const QString kCreateRoom = QStringLiteral("创建房间");
inline const QString kJoinFailed = QStringLiteral("加入房间失败");
inline const QString kTotalsFailed = QStringLiteral("获取房间统计数据失败: ");
inline const QString kHotGames = QStringLiteral("热门游戏");

} // namespace orvo::room_list_texts
