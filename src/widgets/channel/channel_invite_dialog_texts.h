#pragma once

#include <QString>

namespace orvo::channel_invite_texts {

inline const QString invitesYou = QStringLiteral(" 邀请你加入服务器");
inline const QString online = QStringLiteral("人在线");
inline const QString members = QStringLiteral("成员");
inline const QString accept = QStringLiteral("接受邀请");
inline const QString wait = QStringLiteral("请稍等...");
inline const QString decline = QStringLiteral("不了，下次一定");

} // namespace orvo::channel_invite_texts
