#pragma once

#include <QString>

namespace orvo::integration_dialog_texts {

inline const QString kUploadTitle = QStringLiteral("上传整合包");
inline const QString kManageTitle = QStringLiteral("管理我的整合包");
inline const QString kNoPackages = QStringLiteral("暂无整合包");
inline const QString kUploadFirst = QStringLiteral("快去上传你的第一个整合包吧！");
inline const QString kClose = QStringLiteral("关闭");

} // namespace orvo::integration_dialog_texts
