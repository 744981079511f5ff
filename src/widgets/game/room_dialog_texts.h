#pragma once

#include <QString>

// Texts of the room dialogs: creating a room, joining by number and a room's password.
namespace orvo::room_dialog_texts {

inline const QString kCancel = QStringLiteral("取消");
inline const QString kPleaseWait = QStringLiteral("请稍等...");

inline const QString kJoinTitle = QStringLiteral("加入房间");
inline const QString kRoomNoLabel = QStringLiteral("房间号:");
inline const QString kRoomNoHint = QStringLiteral("请输入房间号");
inline const QString kRoomNoMissing = QStringLiteral("请输入房间号");
inline const QString kPasswordLabel = QStringLiteral("房间密码:");
inline const QString kOptionalPasswordHint = QStringLiteral("请输入房间密码 (可选)");
inline const QString kJoin = QStringLiteral("加入");

inline const QString kPasswordTitle = QStringLiteral("房间需要密码");
inline const QString kPasswordHint = QStringLiteral("请输入房间密码");
inline const QString kPasswordMissing = QStringLiteral("请输入房间密码");
inline const QString kConfirm = QStringLiteral("确认");

inline const QString kCreateTitle = QStringLiteral("创建房间");
inline const QString kNameLabel = QStringLiteral("房间名称:");
inline const QString kNameHint = QStringLiteral("请输入房间名称");
inline const QString kNameMissing = QStringLiteral("请输入房间名称");
inline const QString kCreatePasswordHint = QStringLiteral("可选");
inline const QString kSeatsLabel = QStringLiteral("房间人数:");
inline const QString kSeatsHint = QStringLiteral("至少2人");
inline const QString kSeatsMissing = QStringLiteral("请输入房间人数");
inline const QString kSeatsNotANumber = QStringLiteral("请输入有效数字");
inline const QString kSeatsTooFew = QStringLiteral("最少需要2人");
inline const QString kRelayLabel = QStringLiteral("强制中继:");
inline const QString kRelayNote = QStringLiteral("如果连接失败可以尝试开启");
inline const QString kRelayTooltip = QStringLiteral("开启后延迟会增高，仅推荐频繁掉线的情况开启");
inline const QString kCreate = QStringLiteral("创建");
inline const QString kCreating = QStringLiteral("创建中");
inline const QString kRoomNameSuffix = QStringLiteral("的房间");
inline const QString kNoNode = QStringLiteral("未能找到可用的游戏节点");
inline const QString kNicknameFailed = QStringLiteral("获取用户昵称失败: ");

} // namespace orvo::room_dialog_texts
