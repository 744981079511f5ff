#pragma once

#include <QString>

namespace orvo::dialog_texts {

// Buttons (the first three pass through Translations).
inline const QString kCancel = QStringLiteral("取消");
inline const QString kConfirm = QStringLiteral("确定");
inline const QString kProcessing = QStringLiteral("处理中...");
inline const QString kRetry = QStringLiteral("重试");

// Input dialog.
inline const QString kCurrentLocation = QStringLiteral("当前位置: ");
inline const QString kActionFailed = QStringLiteral("操作失败: ");

// HTML content dialog.
inline const QString kTitleLoading = QStringLiteral("loading...");
inline const QString kNoContent = QStringLiteral("暂无内容");
inline const QString kAgreementLoadFailed = QStringLiteral("加载协议内容失败: ");

// File download dialog.
inline const QString kDownloadTitle = QStringLiteral("下载文件");
inline const QString kFileName = QStringLiteral("文件名: ");
inline const QString kPreparing = QStringLiteral("正在准备下载...");
inline const QString kDownloading = QStringLiteral("下载中: ");
inline const QString kSizeSeparator = QStringLiteral(" / ");
inline const QString kSpeedSeparator = QStringLiteral(" • ");
inline const QString kPerSecond = QStringLiteral("/s");
inline const QString kDownloadDone = QStringLiteral("下载完成");
inline const QString kDownloadDoneToast = QStringLiteral("文件下载完成");
inline const QString kDownloadCancelled = QStringLiteral("下载已取消");
inline const QString kDownloadFailed = QStringLiteral("下载失败: ");
inline const QString kConfirmCancelTitle = QStringLiteral("确认取消");
inline const QString kConfirmCancelMessage = QStringLiteral("当前有下载任务，确认取消下载？");

// Diagnostics.
inline const QString kNoOverlay = QStringLiteral("没有可用的对话框层: ");
inline const QString kConfirmActionFailed = QStringLiteral("确认操作失败: ");

} // namespace orvo::dialog_texts

namespace orvo::payment_texts {

inline const QString kDefaultTitle = QStringLiteral("请选择支付方式");
inline const QString kWechat = QStringLiteral("微信支付");
inline const QString kAlipay = QStringLiteral("支付宝支付");
inline const QString kBalance = QStringLiteral("沃豆支付");
inline const QString kWechatHint = QStringLiteral("请使用微信扫码支付");
inline const QString kAlipayHint = QStringLiteral("请使用支付宝扫码支付");
inline const QString kWechatCodeLabel = QStringLiteral("微信支付二维码");
inline const QString kAlipayCodeLabel = QStringLiteral("支付宝支付二维码");
inline const QString kCountdownBefore = QStringLiteral("二维码剩余");
inline const QString kCountdownAfter = QStringLiteral("秒刷新");
inline const QString kQrFailed = QStringLiteral("二维码加载失败");
inline const QString kTapToRefresh = QStringLiteral("点击刷新");
inline const QString kOrderAmount = QStringLiteral("订单金额: ");
inline const QString kYuanSpaced = QStringLiteral("¥ ");
inline const QString kYuan = QStringLiteral("￥");
inline const QString kAvailable = QStringLiteral("可用沃豆");
inline const QString kDeduct = QStringLiteral("扣减沃豆");
inline const QString kRemaining = QStringLiteral("扣减后剩余");
inline const QString kPhone = QStringLiteral("手机号码");
inline const QString kCode = QStringLiteral("验证码");
inline const QString kCodeHint = QStringLiteral("请输入验证码");
inline const QString kSendCode = QStringLiteral("发送验证码");
inline const QString kCodeSent = QStringLiteral("验证码已发送");
inline const QString kPay = QStringLiteral("确认支付");
inline const QString kPaying = QStringLiteral("支付中...");
inline const QString kPaid = QStringLiteral("支付成功");
inline const QString kConfirm = QStringLiteral("确认");
inline const QString kPlaceholder = QStringLiteral("--");
// Diagnostics (never with a code, an order number or an SMS code).
inline const QString kOrderFailed = QStringLiteral("获取支付二维码失败: ");
inline const QString kOrderAnswer = QStringLiteral("支付二维码: ");
inline const QString kBalanceFailed = QStringLiteral("获取沃豆余额失败: ");
inline const QString kPayFailed = QStringLiteral("沃豆支付失败: ");
inline const QString kOtherOrder = QStringLiteral("收到其他订单的支付通知，已忽略");

} // namespace orvo::payment_texts

namespace orvo::store_dialog_texts {

inline const QString kConsumeRecords = QStringLiteral("消费记录");
inline const QString kCdk = QStringLiteral("CDK兑换");

} // namespace orvo::store_dialog_texts
