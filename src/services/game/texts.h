#pragma once

#include <QString>

namespace orvo::texts {

// The step text of a join before its first step, and after every overlay opens.
inline const QString kJoinProgressInitial = QStringLiteral("即将进入游戏...");

// Diagnostic lines of the LAN broadcast relay, each followed by its detail where it ends in ": ".
inline const QString kRelayStarted = QStringLiteral("UDP广播转发已启动，游戏ID: ");
inline const QString kRelayStartFailed = QStringLiteral("启动UDP广播转发失败: ");
inline const QString kRelayStopped = QStringLiteral("UDP广播转发已停止");
inline const QString kRelaySocketError = QStringLiteral("UDP Socket错误: ");
inline const QString kRelaySocketClosed = QStringLiteral("UDP Socket已关闭");
inline const QString kRelayForeignSource = QStringLiteral("忽略非本机IP发出的数据包: ");
inline const QString kRelayOwnAddressesFailed = QStringLiteral("检查本机地址时出错: ");
inline const QString kRelayPacketFailed = QStringLiteral("处理接收数据包时出错: ");
inline const QString kRelayPosted = QStringLiteral("发送游戏房间消息成功: ");
inline const QString kRelayPostFailed = QStringLiteral("发送游戏房间消息失败: ");
inline const QString kRelayForwardFailed = QStringLiteral("转发数据包时出错: ");

} // namespace orvo::texts
