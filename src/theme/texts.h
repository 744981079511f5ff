#pragma once

#include <QString>

namespace orvo::theme_texts {

inline const QString kLoadFailed = QStringLiteral("加载主题类型失败: ");
inline const QString kSaveFailed = QStringLiteral("保存主题类型失败: ");
inline const QString kNotAnInteger = QStringLiteral("不是整数: ");

} // namespace orvo::theme_texts
