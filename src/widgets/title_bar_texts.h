#pragma once

#include <QString>

namespace orvo::title_bar_texts {

inline const QString kRedeemCode = QStringLiteral("CDK兑换");
inline const QString kStore = QStringLiteral("商城");
inline const QString kSettings = QStringLiteral("设置");
inline const QString kMinimize = QStringLiteral("最小化");
inline const QString kMaximize = QStringLiteral("最大化");
inline const QString kRestore = QStringLiteral("还原");
inline const QString kClose = QStringLiteral("关闭");

} // namespace orvo::title_bar_texts
