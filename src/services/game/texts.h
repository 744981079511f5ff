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
