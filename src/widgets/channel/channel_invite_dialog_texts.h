#pragma once

#include <QString>

namespace orvo::channel_invite_texts {

inline const QString title = QStringLiteral("频道邀请");
inline const QString invites = QStringLiteral("%1 邀请你加入频道");
inline const QString code = QStringLiteral("邀请码：%1");
inline const QString counts = QStringLiteral("成员 %1 · 在线 %2");
inline const QString close = QStringLiteral("关闭");

} // namespace orvo::channel_invite_texts
