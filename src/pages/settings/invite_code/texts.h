#pragma once

#include <QString>

namespace orvo::invite_texts {

inline const QString kTitle = QStringLiteral("邀请码");
inline const QString kRebateLabel = QStringLiteral("返利金额（元）");
inline const QString kCodeLabel = QStringLiteral("邀请码");
inline const QString kCopyLink = QStringLiteral("复制邀请链接");
inline const QString kCopied = QStringLiteral("邀请链接已复制到剪贴板");
inline const QString kRebateTab = QStringLiteral("返利记录");
inline const QString kSonTab = QStringLiteral("下级用户");
inline const QString kLoading = QStringLiteral("加载中...");
inline const QString kNoData = QStringLiteral("暂无数据");
inline const QString kNickname = QStringLiteral("用户昵称");
inline const QString kRebateAmount = QStringLiteral("返利金额");
inline const QString kRebateRatio = QStringLiteral("返利比例");
inline const QString kUseType = QStringLiteral("业务类型");
inline const QString kRebateTime = QStringLiteral("返利时间");
inline const QString kTotalRebate = QStringLiteral("累计返利");
inline const QString kRegisterTime = QStringLiteral("注册时间");
inline const QString kPlaceholder = QStringLiteral("--");

} // namespace orvo::invite_texts
