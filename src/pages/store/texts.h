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

namespace orvo::consume_record_texts {

inline const QString kStatusLabel = QStringLiteral("订单状态：");
inline const QString kAll = QStringLiteral("全部");
inline const QString kWait = QStringLiteral("待支付");
inline const QString kOk = QStringLiteral("已支付");
inline const QString kExpire = QStringLiteral("过期");
inline const QString kRefund = QStringLiteral("退款中");
inline const QString kRefundOk = QStringLiteral("退款成功");
inline const QString kOrderNo = QStringLiteral("订单号");
inline const QString kSubject = QStringLiteral("主题");
inline const QString kAmount = QStringLiteral("金额");
inline const QString kPayType = QStringLiteral("支付方式");
inline const QString kState = QStringLiteral("状态");
inline const QString kTime = QStringLiteral("时间");
inline const QString kAlipay = QStringLiteral("支付宝");
inline const QString kWechat = QStringLiteral("微信");
inline const QString kBalance = QStringLiteral("余额");
inline const QString kCdk = QStringLiteral("兑换码");
inline const QString kLoading = QStringLiteral("加载中...");
inline const QString kNoData = QStringLiteral("暂无数据");
// Diagnostics.
inline const QString kLoadFailed = QStringLiteral("获取消费记录失败");

} // namespace orvo::consume_record_texts

namespace orvo::cdk_texts {

inline const QString kPrompt = QStringLiteral("兑换礼物？请在下方输入兑换码：");
inline const QString kCodeHint = QStringLiteral("请输入您的兑换码");
inline const QString kRedeem = QStringLiteral("兑换");
inline const QString kRecords = QStringLiteral("兑换记录");
inline const QString kCode = QStringLiteral("兑换码");
inline const QString kItem = QStringLiteral("兑换物品");
inline const QString kDetails = QStringLiteral("物品详情");
inline const QString kTime = QStringLiteral("兑换时间");
inline const QString kCloudServer = QStringLiteral("云服务器");
inline const QString kSuccessTitle = QStringLiteral("兑换成功");
inline const QString kSuccessMessage = QStringLiteral("兑换成功，点击确定前往云服务器页面");
inline const QString kPlaceholder = QStringLiteral("--");
inline const QString kLoading = QStringLiteral("加载中...");
inline const QString kNoData = QStringLiteral("暂无数据");
// Diagnostics (never with the code).
inline const QString kLoadFailed = QStringLiteral("获取兑换记录失败");
inline const QString kRedeemFailed = QStringLiteral("兑换失败");
inline const QString kRefreshFailed = QStringLiteral("刷新云服务器列表失败");

} // namespace orvo::cdk_texts
