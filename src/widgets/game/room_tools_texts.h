#pragma once

#include <QString>

// Texts of what a room member does beside playing: the clipboard invitation, inviting friends and
// servers, editing the room, the game path and starting the game.
namespace orvo::room_tools_texts {

// The clipboard invitation.
inline const QString kInviteTitle = QStringLiteral("联机邀请");
inline const QString kRoomNameLabel = QStringLiteral("房间名称：");
inline const QString kRoomCountLabel = QStringLiteral("房间人数：");
inline const QString kRoomNoLabel = QStringLiteral("房间号：");
inline const QString kGameNameLabel = QStringLiteral("游戏名称：");
inline const QString kCancelKey = QStringLiteral("取消");
inline const QString kJoinRoom = QStringLiteral("加入房间");
inline const QString kJoining = QStringLiteral("加入中...");
inline const QString kLookUpFailed = QStringLiteral("获取房间信息失败：");
inline const QString kHotGames = QStringLiteral("热门游戏");

// Inviting friends and servers.
inline const QString kFromFriends = QStringLiteral("从好友中邀请");
inline const QString kFromServers = QStringLiteral("从服务器中邀请");
inline const QString kInviteType = QStringLiteral("game_invite");

// Editing the room.
inline const QString kEditTitle = QStringLiteral("房间信息修改");
inline const QString kEditNameLabel = QStringLiteral("房间名称:");
inline const QString kEditNameHint = QStringLiteral("请输入房间名称");
inline const QString kEditPasswordLabel = QStringLiteral("房间密码:");
inline const QString kEditPasswordHint = QStringLiteral("可选，不修改请留空");
inline const QString kEditSeatsLabel = QStringLiteral("房间人数:");
inline const QString kEditSeatsHint = QStringLiteral("至少2人");
inline const QString kSave = QStringLiteral("保存");
inline const QString kSaving = QStringLiteral("保存中");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kEditSaved = QStringLiteral("房间信息修改成功");
inline const QString kNotice = QStringLiteral("提示");

// The game path and starting the game.
inline const QString kPathTitle = QStringLiteral("游戏路径设置");
inline const QString kPathLabel = QStringLiteral("游戏路径:");
inline const QString kPathHint = QStringLiteral("请选择游戏程序(*.exe)");
inline const QString kPathMissing = QStringLiteral("请选择游戏程序");
inline const QString kPick = QStringLiteral("选择");
inline const QString kArgsLabel = QStringLiteral("附加参数:");
inline const QString kArgsHint = QStringLiteral("可选，游戏启动时的附加命令行参数，多个参数用空格分隔");
inline const QString kPickTitle = QStringLiteral("选择游戏程序");
inline const QString kPathSaved = QStringLiteral("游戏路径设置已保存");
inline const QString kError = QStringLiteral("错误");
inline const QString kPickFailed = QStringLiteral("选择文件失败：");
inline const QString kLaunchFailed = QStringLiteral("启动游戏失败：");
inline const QString kPathNotAbsolute = QStringLiteral("游戏路径必须是完整路径");
inline const QString kPathNotFound = QStringLiteral("找不到游戏程序：");
inline const QString kPathNotExe = QStringLiteral("游戏程序必须是 .exe 文件");
inline const QString kPathNotExecutable = QStringLiteral("游戏程序不可执行：");

} // namespace orvo::room_tools_texts
