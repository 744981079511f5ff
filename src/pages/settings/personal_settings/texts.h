#pragma once

#include <QString>

namespace orvo::personal_texts {

inline const QString kTitle = QStringLiteral("个人设置");
inline const QString kNickname = QStringLiteral("昵称");
inline const QString kNicknameHint = QStringLiteral("请输入昵称");
inline const QString kAvatar = QStringLiteral("头像");
inline const QString kChangeAvatar = QStringLiteral("更换头像");
inline const QString kBadges = QStringLiteral("徽章");
inline const QString kBanner = QStringLiteral("设置横幅");
inline const QString kChangeBanner = QStringLiteral("更换横幅");
inline const QString kIntroduction = QStringLiteral("个人介绍");
inline const QString kIntroductionLabel = QStringLiteral("你可以进行自我介绍一下");
inline const QString kIntroductionPlaceholder = QStringLiteral("在这里输入你的个人介绍...");
inline const QString kPreview = QStringLiteral("预览");
inline const QString kAvatarPickerTitle = QStringLiteral("选择一张图片");
inline const QString kBannerPickerTitle = QStringLiteral("选择横幅图片");
inline const QString kSaved = QStringLiteral("个人设置已保存");
inline const QString kBannerPlaceholder = QStringLiteral("assets/images/placeholders/banner_placeholder.png");

} // namespace orvo::personal_texts
