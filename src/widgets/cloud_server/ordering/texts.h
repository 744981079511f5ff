#pragma once

#include <QString>

namespace orvo::ordering_texts {

// Section labels.
inline const QString kCycleLabel = QStringLiteral("购买周期：");
inline const QString kPackageLabel = QStringLiteral("云服套餐：");
inline const QString kQuantityLabel = QStringLiteral("购买数量：");
inline const QString kCouponLabel = QStringLiteral("优惠券：");

// Billing cycles.
inline const QString kCyclesLoadFailed = QStringLiteral("获取购买周期数据失败: ");
inline const QString kNoCycles = QStringLiteral("暂无周期数据");
inline const QString kDiscountSuffix = QStringLiteral("折");

// Nodes and hardware packages.
inline const QString kNoNodes = QStringLiteral("暂无可用节点");
inline const QString kNoPackages = QStringLiteral("暂无可用套餐");
inline const QString kCpuCores = QStringLiteral("CPU核心：%1 核");
inline const QString kMemory = QStringLiteral("运行内存：%1 G");
inline const QString kDisk = QStringLiteral("储存空间：%1 G");
inline const QString kPorts = QStringLiteral("端口数量：%1 个");
inline const QString kDatabases = QStringLiteral("数据库数量：%1 个");
inline const QString kBackups = QStringLiteral("备份数量：%1 个");

// Quantity and auto-renewal.
inline const QString kAutoRenew = QStringLiteral("到期自动续费");
inline const QString kAutoRenewNote1 = QStringLiteral("建议勾选\"到期自动续费\"，可");
inline const QString kAutoRenewNote2 = QStringLiteral("避免因服务器到期停机或释放");
inline const QString kAutoRenewNote3 = QStringLiteral("从而影响游戏，勾选后，自动续费周期为");
inline const QString kAutoRenewNote4 = QStringLiteral("，在服务器到期前会以");
inline const QString kAutoRenewNote5 = QStringLiteral("实时价格");
inline const QString kAutoRenewNote6 = QStringLiteral("自动续费。自动续费可随时取消，");
inline const QString kLearnMore = QStringLiteral("了解更多>");
inline const QString kAutoRenewKey = QStringLiteral("cloudserver_autorenew");

// Coupons.
inline const QString kCouponsLoadFailed = QStringLiteral("获取优惠券失败: ");
inline const QString kNoCoupons = QStringLiteral("暂无可用优惠券");
inline const QString kYuan = QStringLiteral("元");
inline const QString kNoCondition = QStringLiteral("无限制");
inline const QString kValidUntil = QStringLiteral("有效期至");
inline const QString kNoDate = QStringLiteral("--");
inline const QString kRules = QStringLiteral("规则 >");
inline const QString kRulesTitle = QStringLiteral("优惠券使用规则");
inline const QString kDefaultRules = QStringLiteral("<p>该优惠券暂无详细规则说明。</p>");

} // namespace orvo::ordering_texts
