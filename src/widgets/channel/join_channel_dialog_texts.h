#pragma once

#include <QString>

namespace orvo::join_channel_texts {

inline const QString kChooseTitle = QStringLiteral("选择加入或创建服务器");
inline const QString kCreate = QStringLiteral("创建");
inline const QString kCreateDescription = QStringLiteral("创建一个新的服务器并邀请小伙伴加入");
inline const QString kJoin = QStringLiteral("加入");
inline const QString kJoinDescription = QStringLiteral("输入您好友提供的链接加入您的小伙伴服务器");
inline const QString kCreateSoon = QStringLiteral("创建服务器即将开放");
inline const QString kJoinTitle = QStringLiteral("加入服务器");
inline const QString kJoinWelcome = QStringLiteral("恭喜你发现了服务器加入页面");
inline const QString kJoinExplain =
    QStringLiteral("在下面输入邀请链接或服务器ID进行加入服务器操作，他们大致长下面这个样子：");
inline const QString kFullForm = QStringLiteral(" (完全体)");
inline const QString kShortForm = QStringLiteral(" (简化体)");
inline const QString kCodeForm = QStringLiteral("xxxx (极简体)");
inline const QString kIdForm = QStringLiteral("123456789 (服务器的唯一ID)");
inline const QString kJoinHint = QStringLiteral("输入邀请链接或服务器ID");
inline const QString kBack = QStringLiteral("上一步");
inline const QString kWait = QStringLiteral("请稍等...");
inline const QString kJoinFailed = QStringLiteral("加入失败：");

} // namespace orvo::join_channel_texts
