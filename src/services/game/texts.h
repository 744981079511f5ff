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

namespace orvo::texts {

// The network node: its record from the backend, its data folder, its program and its local API.
// Texts ending in ": " or " " are followed by their detail.
inline const QString kNodeRecordMissing = QStringLiteral("节点数据为空");
inline const QString kNodeRecordMalformed = QStringLiteral("节点数据格式不正确: ");
inline const QString kPlanetMalformed = QStringLiteral("planet数据格式不正确: ");
inline const QString kPlanetDataInvalid = QStringLiteral("planet数据为空或格式不正确");
inline const QString kLocalConfInvalid = QStringLiteral("联机配置异常: ");
inline const QString kTcpRelayEnabled = QStringLiteral("已启用TCP中继模式");
inline const QString kNodeFolderRefused = QStringLiteral("准备节点数据目录失败: ");
inline const QString kFolderDeleteFailed = QStringLiteral("删除 %1 失败: %2");
inline const QString kFolderNotDeleted = QStringLiteral("目录未能完全删除");
inline const QString kPortNoneFree = QStringLiteral("端口 %1 被占用，且未找到可用端口");
inline const QString kPortSwitched = QStringLiteral("端口 %1 被占用，已自动切换到端口 %2");
inline const QString kFileCopyFailed = QStringLiteral("复制文件 %1 失败: %2");
inline const QString kNodeProgramMissing = QStringLiteral("找不到ZeroTier节点程序: ");
inline const QString kAdapterRemovalFailed =
    QStringLiteral("卸载虚拟网卡失败，请手动前往设备管理器->网络适配器卸载ZeroTier Virtual Port");
inline const QString kAdapterRemovalNotRun = QStringLiteral("卸载虚拟网卡命令执行失败: ");
inline const QString kNodeStartFailed =
    QStringLiteral("启动节点失败，请退出欧沃后，尝试右键“欧沃开黑”，选择“以管理员身份运行”后重试");
inline const QString kNodeNotStarted = QStringLiteral("节点程序无法启动: ");
inline const QString kNodeEnded = QStringLiteral("节点程序已退出，退出码: ");
inline const QString kTokenFailed = QStringLiteral("获取token失败: ");
inline const QString kLeavingNetwork = QStringLiteral("正在离开网络: ");
inline const QString kPortMissing = QStringLiteral("通讯端口号为空");
inline const QString kNetworksMalformed = QStringLiteral("网络状态数据格式不正确");
inline const QString kNetworksFailed = QStringLiteral("获取网络状态失败: ");
inline const QString kNetworkIdMissing = QStringLiteral("网络ID为空");
inline const QString kJoinNetworkFailed = QStringLiteral("加入网络失败: ");
inline const QString kLeaveNetworkFailed = QStringLiteral("离开网络失败: ");
inline const QString kNodeIdMalformed = QStringLiteral("ZeroTier ID数据格式不正确");
inline const QString kNodeIdFailed = QStringLiteral("获取ZeroTier ID失败: ");
inline const QString kDirectCheckFailed = QStringLiteral("检查直连模式时发生错误: ");

// What the node program writes: on its error output once its local API serves, and in the
// output of "-D" when an adapter stays installed.
inline constexpr char kNodeReadyPhrase[] = "Starting Control Plane...";
inline constexpr char kAdapterUninstallPhrase[] = "unable to uninstall one or more persistent tap devices";

} // namespace orvo::texts

namespace orvo::texts {

inline const QString kFileWriteFailed = QStringLiteral("写入文件 %1 失败: %2");

// Sharing a room through the clipboard.
inline const QString kShareCopied = QStringLiteral("复制分享链接成功，去粘贴给好友试试把！");

} // namespace orvo::texts

namespace orvo::texts {

// The online-play session: the steps of a join as the progress overlay shows them.
inline const QString kStepFirewall = QStringLiteral("正在检查系统设置...");
inline const QString kStepInitialise = QStringLiteral("正在初始化...");
inline const QString kStepStartNode = QStringLiteral("正在启动节点...");
inline const QString kStepLeaveNetworks = QStringLiteral("正在离开所有现有网络...");
inline const QString kStepJoinNetwork = QStringLiteral("正在加入网络...");
inline const QString kStepNodeId = QStringLiteral("获取ZeroTier ID...");
inline const QString kStepJoinRoom = QStringLiteral("正在加入房间...");
inline const QString kStepAddress = QStringLiteral("正在获取IP地址...");
inline const QString kStepReady = QStringLiteral("正在通知服务器准备就绪...");
inline const QString kStepForwarder = QStringLiteral("正在启动多播转发服务...");
inline const QString kStepOwnerLink = QStringLiteral("正在检查与房主网络是否畅通...");
inline const QString kOwnerLinkAttempt = QStringLiteral("正在检查与房主网络是否畅通... (第%1次尝试)");
inline const QString kOwnerLinked = QStringLiteral("网络连接成功");
inline const QString kSwitchingRelay = QStringLiteral("正在切换网络模式(第2次尝试)...");
inline const QString kAddressAttempt = QStringLiteral("正在获取IP地址(第%1次尝试)...");

// Failures of the session; texts ending in ": " are followed by the error.
inline const QString kRoomIdMissing = QStringLiteral("游戏房间ID为空");
inline const QString kJoinRoomFailed = QStringLiteral("加入游戏房间失败: ");
inline const QString kReadyFailed = QStringLiteral("通知服务器准备就绪失败: ");
inline const QString kNoNetworks = QStringLiteral("网络状态数据为空");
inline const QString kNoAddress = QStringLiteral("未获取到IP地址");
inline const QString kAddressTimeout = QStringLiteral("获取IP超时，已尝试5次，请检查网络连接后重试");
inline const QString kRelaySwitchFailed = QStringLiteral("切换TCP中继模式失败");
inline const QString kAcquisitionCancelled = QStringLiteral("已取消终止操作");
inline const QString kForwarderMissing = QStringLiteral("找不到WinIPBroadcast程序: ");
inline const QString kOwnerTimeout = QStringLiteral("连接房主网络超时，可能房主电脑处于睡眠状态。请稍后再试");
inline const QString kNoActiveRoom = QStringLiteral("当前没有活动的游戏房间");
inline const QString kLocalConfMissing = QStringLiteral("local.conf 文件不存在");

// Dialogs of the session.
inline const QString kJoinFailedTitle = QStringLiteral("联机服务初始化失败");
inline const QString kPermissionTitle = QStringLiteral("权限不足");
inline const QString kPermissionBody = QStringLiteral(
    "联机需要安装网络适配器，因此需要以管理员身份运行，确定以管理员身份运行吗？（右键“欧沃开黑”，选择“以管理"
    "员身份运行”可以避免本提示，如果点击确定后没有重启欧沃，请手动以管理员身份运行）");
inline const QString kFirewallTitle = QStringLiteral("防火墙提示");
inline const QString kFirewallBody =
    QStringLiteral("检测到Windows防火墙已开启，这可能会导致无法成功联机。是否关闭防火墙？");
inline const QString kDissolvedTitle = QStringLiteral("房间已解散");
inline const QString kDissolvedBody = QStringLiteral("房主已解散房间，您将自动退出房间");
inline const QString kOwnerChangedTitle = QStringLiteral("房主变更");
inline const QString kOwnerChangedBody = QStringLiteral("你已成为新房主");
inline const QString kKickedTitle = QStringLiteral("已被踢出房间");
inline const QString kKickedBody = QStringLiteral("你已被房主踢出房间");
inline const QString kHotGamesName = QStringLiteral("热门游戏");

// Diagnostic lines of the session, each followed by its detail where it ends in ": ".
inline const QString kRelaySettingFailed = QStringLiteral("修改forceTcpRelay配置失败: ");
inline const QString kForwarderStopped = QStringLiteral("WinIPBroadcast服务已停止");
inline const QString kForwarderStopFailed = QStringLiteral("停止WinIPBroadcast服务时发生错误: ");
inline const QString kKingTransferFailed = QStringLiteral("处理转让房主消息失败: ");
inline const QString kKickFailed = QStringLiteral("处理被踢消息失败: ");
inline const QString kDissolutionFailed = QStringLiteral("处理解散房间消息失败: ");
inline const QString kRejoinFailed = QStringLiteral("恢复游戏房间失败: ");
inline const QString kLeaveStepFailed = QStringLiteral("退出房间步骤失败 %1: %2");
inline const QString kFirewallOffFailed = QStringLiteral("关闭防火墙失败: ");
inline const QString kLatencyReportFailed = QStringLiteral("上报延迟失败: ");

} // namespace orvo::texts
