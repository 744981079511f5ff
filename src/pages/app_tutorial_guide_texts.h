#pragma once

#include <QString>

namespace orvo::tutorial_texts {

inline const QString kShownKey = QStringLiteral("app_tutorial_guide_shown");
inline const QString kSkip = QStringLiteral("跳过");
inline const QString kCdkTitle = QStringLiteral("CDK兑换");
inline const QString kCdkText = QStringLiteral("如果你有CDK兑换码，可以在这里兑换。");
inline const QString kCloudTitle = QStringLiteral("云服入口");
inline const QString kCloudText = QStringLiteral("点击这里进入云服务器管理页面。");
inline const QString kHallTitle = QStringLiteral("联机大厅");
inline const QString kHallText = QStringLiteral("这里可以免费组件局域网，用于和朋友联机游戏。");
// "下一步（n/total）"
inline QString nextLabel(int n, int total) {
    return QStringLiteral("下一步（%1/%2）").arg(n).arg(total);
}

} // namespace orvo::tutorial_texts
