#pragma once

#include <QString>

// Texts of a room's member views and their latency panel.
namespace orvo::player_texts {

inline const QString kOffline = QStringLiteral("离线");
inline const QString kGood = QStringLiteral("良好");
inline const QString kFair = QStringLiteral("一般");
inline const QString kPoor = QStringLiteral("较差");
inline const QString kMs = QStringLiteral("ms");
inline const QString kRelayHint = QStringLiteral("中继模式(与房主非直连，延迟偏高)");
inline const QString kIpPrefix = QStringLiteral("IP: ");
inline const QString kUnassigned = QStringLiteral("未分配");
inline const QString kClickToCopy = QStringLiteral("点击复制");
inline const QString kIpCopied = QStringLiteral("IP地址已复制到剪贴板");
inline const QString kOwner = QStringLiteral("房主");
inline const QString kTransfer = QStringLiteral("转让房主");
inline const QString kKick = QStringLiteral("踢出玩家");
inline const QString kInvite = QStringLiteral("点击邀请好友一起游戏");
inline const QString kNoOwnerToInvite = QStringLiteral("未找到房主，无法邀请");
inline const QString kColumnName = QStringLiteral("玩家名称");
inline const QString kColumnIp = QStringLiteral("IP地址");
inline const QString kColumnLatency = QStringLiteral("延迟");

// The latency panel.
inline const QString kPanelTitle = QStringLiteral("与房主延迟");
inline const QString kPanelMs = QStringLiteral(" ms");
inline const QString kNotConnected = QStringLiteral("未连接");
inline const QString kCannotReachOwner =
    QStringLiteral("当前该玩家无法连接到房主，可能已离线或网络异常，请退出房间后重新加入");
inline const QString kRelayLine = QStringLiteral("当前为中继模式，与房主非直连，可能会导致延迟偏高");
inline const QString kLegendTitle = QStringLiteral("延迟说明：");
inline const QString kRangeGood = QStringLiteral("< 50ms");
inline const QString kRangeFair = QStringLiteral("50-100ms");
inline const QString kRangePoor = QStringLiteral("> 100ms");
inline const QString kGoodMeaning = QStringLiteral("游戏体验流畅");
inline const QString kFairMeaning = QStringLiteral("可能会感觉到轻微延迟");
inline const QString kPoorMeaning = QStringLiteral("游戏体验可能不佳");
inline const QString kModeTitle = QStringLiteral("连接模式说明：");
inline const QString kDirectMode = QStringLiteral("直连模式");
inline const QString kDirectMeaning = QStringLiteral("延迟数值后无图标");
inline const QString kRelayMode = QStringLiteral("中继模式");
inline const QString kRelayMeaning1 = QStringLiteral("延迟数值后显示中继图标");
inline const QString kRelayMeaning2 = QStringLiteral("（如果多数用户显示中继图标，");
inline const QString kRelayMeaning3 = QStringLiteral("建议将房主转让给网络较好的用");
inline const QString kRelayMeaning4 = QStringLiteral("户）");

} // namespace orvo::player_texts
