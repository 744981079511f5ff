#pragma once

#include <QString>

// Texts of the FRP information page.
namespace orvo::frp_texts {

inline const QString kBannerTitle = QStringLiteral("FRP 内网穿透");
inline const QString kBannerLine =
    QStringLiteral("与远方愉悦地玩的世界就在此刻，与朋友一起建造属于你们的游戏世界");
inline const QString kBannerText = QStringLiteral(
    "FRP "
    "内网穿透是我们为您提供的世界级技术下的穿透代理服务。无论是在家、办公室还是任何地方、都能让您轻松与朋友、"
    "家人和同事畅享游戏的乐趣。您使用的任何设备，都能轻松实现与远一起的完美连接。");
inline const QString kChipLatency = QStringLiteral("低延迟高速连接");
inline const QString kChipMultiplayer = QStringLiteral("多人畅玩互联");
inline const QString kChipFreeTrial = QStringLiteral("免费试用");
inline const QString kStart = QStringLiteral("立即开始联机");

inline const QString kWhatTitle = QStringLiteral("什么是 FRP 内网穿透?");
inline const QString kWhatText =
    QStringLiteral("FRP（Fast Reverse "
                   "Proxy）是一种用于内网穿透的代理软件，可以使位于内网的设备被外部网络访问，打开游戏联机的大"
                   "门。FRP 解决了一个困扰玩家多年的问题。");
inline const QString kSafeTitle = QStringLiteral("安全稳定");
inline const QString kSafeText = QStringLiteral("采用 TLS 加密，保证您和朋友的数据传输安全");
inline const QString kLatencyTitle = QStringLiteral("超低延迟");
inline const QString kLatencyText = QStringLiteral("平均延迟仅为 30-50ms，稳定的网络体验 99.9%");
inline const QString kFastTitle = QStringLiteral("秒级响应");
inline const QString kFastText = QStringLiteral("无需等待即可连接游戏服务器，秒级部署即可游戏");
inline const QString kPeopleTitle = QStringLiteral("多人互联");
inline const QString kPeopleText = QStringLiteral("轻松连接多人游戏，不限制多人同时联机");

inline const QString kVsTitle = QStringLiteral("FRP vs P2P 对比");
inline const QString kFrpPlanTitle = QStringLiteral("FRP 内网穿透方案");
inline const QString kFrpPros[] = {
    QStringLiteral("不受 NAT 类型限制，适用于任何网络环境"),
    QStringLiteral("全球加速 - 连接可抵达世界任何地方"),
    QStringLiteral("多人联机、每游戏都支持完美联机"),
    QStringLiteral("超低延迟，可达到最优游戏体验"),
    QStringLiteral("运行更稳定，可长时间保持连接状态"),
    QStringLiteral("全球覆盖节点，可用于任何国家和地区"),
};
inline const QString kFrpGamesLabel = QStringLiteral("适用游戏：");
inline const QString kFrpGames = QStringLiteral("《我的世界》《动物森友会》《饥荒》等几乎所有联机游戏");
inline const QString kP2pPlanTitle = QStringLiteral("P2P 直连方案");
inline const QString kP2pCons[] = {
    QStringLiteral("严重依赖 NAT 类型，对称型 NAT 几乎无法连接"),
    QStringLiteral("连接不稳定，连接容易断开或建立失败"),
    QStringLiteral("多人联机往往无法实现或需要辗转连接"),
    QStringLiteral("延迟较高且波动，联网不稳定可达到200+"),
    QStringLiteral("运营商限制时联机体验极差"),
    QStringLiteral("连接成功率低，平均仅为40%-60%"),
};
inline const QString kP2pLimitLabel = QStringLiteral("局限性：");
inline const QString kP2pLimit =
    QStringLiteral("仅适用于支持P2P 的游戏，且需完美NAT环境，NAT 类型为开放NAT的双方才可连接");

inline const QString kWhyTitle = QStringLiteral("为什么 P2P 直连不可靠?");
inline const QString kNatTitle = QStringLiteral("NAT 类型限制");
inline const QString kNatText = QStringLiteral("NAT（网络地址转换）是阻止玩家之间 P2P 连接的最大障碍。");
inline const QString kNatOpenLabel = QStringLiteral("开放型 NAT：");
inline const QString kNatOpenText = QStringLiteral("只有少数用户能达到，约 10%");
inline const QString kNatModerateLabel = QStringLiteral("适中型 NAT：");
inline const QString kNatModerateText = QStringLiteral("连接成功率仅有 30%");
inline const QString kNatStrictLabel = QStringLiteral("严格型 NAT：");
inline const QString kNatStrictText = QStringLiteral("P2P连接基本无法实现，占 P2P 总量");
inline const QString kNatOurs = QStringLiteral("而我们：超过 60% 的家庭宽带均为严格型或中等严格型 NAT");
inline const QString kIspTitle = QStringLiteral("运营商已拦截");
inline const QString kIspText =
    QStringLiteral("P2P 连接受到移动宽带的严格限制。任何一方网络连接受限均会连接失败。");
inline const QString kIspLines[] = {
    QStringLiteral("• 北京联通家庭宽带已拦截"),
    QStringLiteral("• 移动宽带基本无法进行P2P连接"),
    QStringLiteral("• 运营商网络策略更新为\"隔离\"或\"封闭\""),
};
inline const QString kFirewallTitle = QStringLiteral("防火墙限制");
inline const QString kFirewallText = QStringLiteral("开放防火墙端口是 P2P 连接的前提。然而超过的玩家：");
inline const QString kFirewallLines[] = {
    QStringLiteral("• 没有管理员权限（如学校网络）"),
    QStringLiteral("• 防火墙：无法配置或缺乏相关 P2P 知识"),
    QStringLiteral("• 复杂的网络：无法进行 P2P 连接或防火墙设置"),
};

inline const QString kHowTitle = QStringLiteral("FRP 如何解决这些问题?");
inline const QString kHowHeading = QStringLiteral("FRP 工作原理");
inline const QString kHowText =
    QStringLiteral("FRP 通过在公网服务器上建立一个\"中转站\"，解决了 P2P 直连的所有问题。");
inline const QString kSteps[] = {
    QStringLiteral("游戏主机（服务端）通过 FRP 客户端连接到位于公网的 FRP 服务器"),
    QStringLiteral("FRP 服务器为游戏主机分配一个公网端口，对外提供访问服务"),
    QStringLiteral("其他玩家通过这个端口 FRP 服务器进行连接后转发至您的游戏主机"),
    QStringLiteral("所有数据通过这个 FRP 中转传输，不受 NAT 类型限制！"),
};
inline const QString kAdvantagesHeading = QStringLiteral("核心优势:");
inline const QString kAdvantages[] = {
    QStringLiteral("TCP/UDP 全面支持"),
    QStringLiteral("全球服务器节点覆盖"),
    QStringLiteral("加密传输保障数据安全"),
    QStringLiteral("无需配置路由器"),
};

inline const QString kFaqTitle = QStringLiteral("常见问题");
struct FaqEntry {
    QString question;
    QString answer;
};
inline const FaqEntry kFaq[] = {
    {QStringLiteral("FRP 内网穿透支持哪些游戏联机?"),
     QStringLiteral(
         "FRP "
         "能支持几乎一切联机游戏，包括但不限于《我的世界》、《动物森友会》、《方舟生存进化》、《饥荒》、《荒"
         "野大镖客》等。只要游戏是通过IP地址或端口 20-50ms 之内，对大多数游戏来说都是极佳的低延迟环境，提供 "
         "FRP 超过好友畅联，且持续稳定连接速度与游戏体验。")},
    {QStringLiteral("FRP 支持哪些设备?"),
     QStringLiteral(
         "FRP "
         "适用于大多数常见电脑操作系统。包括但不限于：《Windows》多个版本、《方舟生存进化》、《饥荒联机版》、"
         "《荒野大镖客》等。只要游戏可以通过IP连接的游戏基本都可以使用 FRP 实现多地联机游戏体验。")},
    {QStringLiteral("使用 FRP 配置复杂吗?"),
     QStringLiteral("不复杂。我们提供了详细的图文教程和视频指导，只需几步简单操作即可完成配置。如果遇到任何问"
                    "题，可以随时联系我们的技术支持团队获取帮助。")},
    {QStringLiteral("多少人可同时联机一个 FRP 服务?"),
     QStringLiteral("理论上没有严格限制，取决于您的游戏服务器性能和带宽。一般情况下，5-"
                    "20人同时在线都能流畅运行。如果需要更多人数同时在线，我们也提供定制方案。")},
};

// The three pictures of the page, from the client's own resources.
inline const QString kCastlePicture = QStringLiteral("assets/images/frp/frp_castle.jpg");
inline const QString kNetworkPicture = QStringLiteral("assets/images/frp/frp_network.jpg");
inline const QString kDiagramPicture = QStringLiteral("assets/images/frp/frp_diagram.jpg");

} // namespace orvo::frp_texts
