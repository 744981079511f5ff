#pragma once

#include <QString>

namespace orvo::join_channel_texts {

inline const QString kChooseTitle = QStringLiteral("选择加入或创建服务器");
inline const QString kCreate = QStringLiteral("创建");
inline const QString kCreateDescription = QStringLiteral("创建一个新的服务器并邀请小伙伴加入");
inline const QString kJoin = QStringLiteral("加入");
inline const QString kJoinDescription = QStringLiteral("输入您好友提供的链接加入您的小伙伴服务器");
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

// The template step.
inline const QString kTemplateTitle = QStringLiteral("模板快速部署");
inline const QString kTemplateIntro = QStringLiteral(
    "频道相当于一个支持多个功能的\"房间\"，你可以在这与朋友们一起开黑，邀请你的小伙伴加入，一起玩耍吧。");
inline const QString kChooseTemplate = QStringLiteral("选择模板");
inline const QString kBasicTemplate = QStringLiteral("基础模板");
inline const QString kTemplateRoles = QStringLiteral("模板角色");
inline const QString kSelect = QStringLiteral("选择");
inline const QString kAdminRole = QStringLiteral("管理员");
inline const QString kAdminRoleText =
    QStringLiteral("管理员拥有管理频道所需的一切权限，除了删除频道，都可以");
inline const QString kTextAdminRole = QStringLiteral("文字频道管理员");
inline const QString kTextAdminRoleText =
    QStringLiteral("授予对文字频道进行修改的相关管理权限，可对文字频道内的相关内容进行管理");
inline const QString kVoiceAdminRole = QStringLiteral("语音频道管理员");
inline const QString kVoiceAdminRoleText =
    QStringLiteral("授予对语音频道进行修改的相关管理权限，可对语音频道内的相关内容进行管理");

// The create step.
inline const QString kCreateTitle = QStringLiteral("创建服务器");
inline const QString kCreateExplain =
    QStringLiteral("在服务器设置完成之前，你需要为你的服务器取一个合适的名字和上传可以代表你服务器的图标");
inline const QString kIconMinimum = QStringLiteral("服务器图标最小为 128x128");
inline const QString kIconAdvice = QStringLiteral("我们建议为 512x512 (请别超过5m)");
inline const QString kServerName = QStringLiteral("服务器名称");
inline const QString kServerNameHint = QStringLiteral("输入服务器名称");
inline const QString kRandomName = QStringLiteral("获取随机昵称");
inline const QString kPickIcon = QStringLiteral("选择服务器图标");

} // namespace orvo::join_channel_texts
