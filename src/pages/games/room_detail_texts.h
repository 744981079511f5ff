#pragma once

#include <QString>

// Texts of a room's page: header, information panel, member actions and chat.
namespace orvo::room_detail_texts {

inline const QString kHomeTooltip = QStringLiteral("返回联机首页");
inline const QString kListView = QStringLiteral("列表视图");
inline const QString kToListView = QStringLiteral("切换到列表视图");
inline const QString kCardView = QStringLiteral("卡片视图");
inline const QString kToCardView = QStringLiteral("切换到卡片视图");
inline const QString kRelayMode = QStringLiteral("强制中继模式");
inline const QString kRelaySwitching = QStringLiteral("正在切换网络模式，请稍候...");
inline const QString kRelayTurnOff = QStringLiteral("点击关闭强制中继模式");
inline const QString kRelayTurnOn = QStringLiteral("开启后延迟会增高，仅推荐频繁掉线的情况开启");
inline const QString kDoorOpen = QStringLiteral("房门已开");
inline const QString kDoorClose = QStringLiteral("点击关闭房门");
inline const QString kDoorClosed = QStringLiteral("房门已关");
inline const QString kDoorOpenIt = QStringLiteral("点击开启房门");
inline const QString kShare = QStringLiteral("分享此房间");
inline const QString kLeave = QStringLiteral("退出房间");
inline const QString kLeaveTooltip = QStringLiteral("离开此房间");
inline const QString kCountSeparator = QStringLiteral(" / ");

inline const QString kInfoTitle = QStringLiteral("房间信息");
inline const QString kGameName = QStringLiteral("游戏名称");
inline const QString kRoomNo = QStringLiteral("房间号码");
inline const QString kNodeName = QStringLiteral("节点名称");
inline const QString kLabelSeparator = QStringLiteral(": ");
inline const QString kClickToCopy = QStringLiteral("点击复制");
inline const QString kNodeTooltip =
    QStringLiteral("房主创建房间时自动选择离房主最近的节点，转让房主不会重新选择节点");
inline const QString kTutorial = QStringLiteral("联机教程");
inline const QString kEditRoom = QStringLiteral("房间信息修改");
inline const QString kGamePath = QStringLiteral("游戏路径设置");
inline const QString kStartGame = QStringLiteral("开始游戏");
inline const QString kStartTooltip = QStringLiteral("你可以选择在欧沃内启动游戏，也可以自行在外部启动");
inline const QString kRoomNoCopied = QStringLiteral("房间号码已复制到剪贴板");

inline const QString kKickTitle = QStringLiteral("踢出玩家");
inline const QString kKickText = QStringLiteral("确定要将该玩家踢出房间吗？");
inline const QString kKickDone = QStringLiteral("踢出玩家成功");
inline const QString kKickFailed = QStringLiteral("踢出玩家失败");
inline const QString kTransferTitle = QStringLiteral("转让房主");
inline const QString kTransferText = QStringLiteral("确定要将房主转让给该玩家吗？转让后你将失去房主权限。");
inline const QString kTransferDone = QStringLiteral("房主转让成功");
inline const QString kTransferFailed = QStringLiteral("转让房主失败");
inline const QString kDoorFailed = QStringLiteral("修改房门状态失败");
inline const QString kRelayOn = QStringLiteral("已启用强制中继模式");
inline const QString kRelayOff = QStringLiteral("已关闭强制中继模式");
inline const QString kRelayFailed = QStringLiteral("切换网络模式失败");
inline const QString kRelayFailedPrefix = QStringLiteral("切换网络模式失败: ");
inline const QString kRelayFailedLine = QStringLiteral("切换强制中继模式失败");
inline const QString kShareCopied = QStringLiteral("复制分享链接成功，去粘贴给好友试试把！");
inline const QString kLeaveTitle = QStringLiteral("退出房间");
inline const QString kLeaveAsOwner =
    QStringLiteral("你现在为房主，退出会导致整个房间解散，确定要退出当前游戏房间吗？");
inline const QString kLeaveAsMember = QStringLiteral("确定要退出当前游戏房间吗？");

// Diagnostic lines (each followed by ": " and the error).
inline const QString kRoomLoadFailed = QStringLiteral("加载房间信息失败");
inline const QString kMembersLoadFailed = QStringLiteral("加载房间用户列表失败");
inline const QString kJoinPushFailed = QStringLiteral("处理用户加入房间消息失败");
inline const QString kExitPushFailed = QStringLiteral("处理用户退出房间消息失败");
inline const QString kTransferPushFailed = QStringLiteral("处理转让房主消息失败");

// The chat.
inline const QString kExpandChat = QStringLiteral("展开聊天框");
inline const QString kCollapseChat = QStringLiteral("收起聊天框");
inline const QString kHistoryFailed = QStringLiteral("加载聊天记录失败");
inline const QString kSendFailed = QStringLiteral("发送消息失败");
inline const QString kChatPushFailed = QStringLiteral("处理聊天消息失败");

} // namespace orvo::room_detail_texts
