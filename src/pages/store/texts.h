#pragma once

#include <QString>

namespace orvo::store_texts {

inline const QString kCurrency = QStringLiteral("沃豆");
inline const QString kCurrencyHint = QStringLiteral("目前只能用于购买云服和云服自动续费");
inline const QString kRecharge = QStringLiteral("充值");
inline const QString kConsumeRecords = QStringLiteral("消费记录");
inline const QString kCdk = QStringLiteral("CDK兑换");
inline const QString kComingSoon = QStringLiteral("敬请期待");
inline const QString kMoreToCome = QStringLiteral("更多精彩功能正在开发中...");
inline const QString kRechargeTitle = QStringLiteral("沃豆充值");
inline const QString kChooseAmount = QStringLiteral("选择数量");
inline const QString kYuan = QStringLiteral("￥");
inline const QString kCustomAmount = QStringLiteral("自定义数量");
inline const QString kRange = QStringLiteral("范围1-100000");
inline const QString kAmountHint = QStringLiteral("输入数量");
inline const QString kPlaceholder = QStringLiteral("--");
// Diagnostics.
inline const QString kBalanceFailed = QStringLiteral("获取沃豆余额失败: ");
inline const QString kRechargeFailed = QStringLiteral("沃豆充值失败: ");

} // namespace orvo::store_texts
