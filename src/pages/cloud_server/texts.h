#pragma once

#include <QString>

namespace orvo::cloud_server_page_texts {

inline const QString kMyServers = QStringLiteral("我的服务器");
inline const QString kNoCount = QStringLiteral("--");
inline const QString kCreateServer = QStringLiteral("创建云服务器");
inline const QString kShareTitle = QStringLiteral("分享你的整合包");
inline const QString kShareText = QStringLiteral("将你的整合包，分享至欧沃，让更多的小伙伴共同体验。");
inline const QString kUpload = QStringLiteral("上传整合包");
inline const QString kManage = QStringLiteral("管理我的整合包");

// The reinstall page.
inline const QString kReinstallTitle = QStringLiteral("重新安装");
inline const QString kReinstallSubtitle =
    QStringLiteral("在此页面可以重新安装服务器软件，选择不同的游戏版本或服务端类型");
inline const QString kRedeployHeading = QStringLiteral("重新部署整合包");
inline const QString kRedeploySubheading = QStringLiteral("选择您要重新部署的整合包");
inline const QString kReinstallWarning =
    QStringLiteral("注意：这是一项高危操作，你操作的任何一项都可能导致服务器数据丢失，除非你很清楚你在干什么"
                   "，否则请立即离开。");
inline const QString kReinstallButton = QStringLiteral("重新安装");
inline const QString kReinstallBusy = QStringLiteral("请稍等...");
inline const QString kChooseEgg = QStringLiteral("请选择一个官方部署包");
inline const QString kChooseIntegration = QStringLiteral("请选择一个整合包");
inline const QString kConfirmReinstallTitle = QStringLiteral("确认重新安装");
inline const QString kConfirmReinstallText =
    QStringLiteral("您确定要重新安装服务器吗？该操作将会清除所有现有数据，且无法恢复。");
inline const QString kReinstallSucceeded = QStringLiteral("服务器重新安装成功");
inline const QString kReinstallFailed = QStringLiteral("服务器重新安装失败: ");
inline const QString kNoServerInfo = QStringLiteral("无法获取服务器信息");

// The package card of the reinstall page.
inline const QString kCurrentlyUsing = QStringLiteral("当前使用: ");
inline const QString kPackageTested = QStringLiteral("已经过测试，可直接启动");
inline const QString kPackageUntested = QStringLiteral("尚未测试，可能无法启动");
inline const QString kDownloadClient = QStringLiteral("下载配套客户端");
inline const QString kLikeIt = QStringLiteral("赞一下");
inline const QString kDislikeIt = QStringLiteral("踩一下");
inline const QString kCoreTitle = QStringLiteral("核心");
inline const QString kVersionTitle = QStringLiteral("版本");
inline const QString kVoteFailed = QStringLiteral("整合包投票失败");

// The game picker of a new server.
inline const QString kSelectGameTitle = QStringLiteral("选择云服游戏");
inline const QString kSearchGameHint = QStringLiteral("输入您感兴趣的游戏");
inline const QString kGamesLoadFailed = QStringLiteral("获取游戏列表失败: ");
inline const QString kNoMatchingGame = QStringLiteral("未找到匹配的游戏");
inline const QString kNoGames = QStringLiteral("暂无可用游戏");

// The purchase page of a new server.
inline const QString kPurchaseTitle = QStringLiteral("选择云服游戏 > ");
inline const QString kServerNameLabel = QStringLiteral("云服名称：");
inline const QString kServerNameHint = QStringLiteral("请输入您的云服名称");
inline const QString kDeploymentLabel = QStringLiteral("云服部署包：");
inline const QString kNodesLoadFailed = QStringLiteral("获取处理器节点失败: ");
inline const QString kPackagesLoadFailed = QStringLiteral("获取套餐数据失败: ");
inline const QString kCalculatingPrice = QStringLiteral("正在计算价格...");
inline const QString kPriceLabel = QStringLiteral("价格: ");
inline const QString kYuanSign = QStringLiteral("￥");
inline const QString kNoPrice = QStringLiteral("--");
inline const QString kAgreePrefix = QStringLiteral("创建即表示同意并阅读");
inline const QString kServiceAgreement = QStringLiteral("《云服服务协议》");
inline const QString kAgreeAnd = QStringLiteral(" 含 ");
inline const QString kFeeRules = QStringLiteral("《云服收费规则》");
inline const QString kAgreeWith = QStringLiteral(" 与 ");
inline const QString kDeletePolicy = QStringLiteral("《云服删服策略》");
inline const QString kBuy = QStringLiteral("购买");
inline const QString kDefaultServerName = QStringLiteral("%1的云服务器");
inline const QString kForever = QStringLiteral("永久");
inline const QString kMonth = QStringLiteral("月");

} // namespace orvo::cloud_server_page_texts
