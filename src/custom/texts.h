#pragma once

#include <QString>

namespace orvo::custom_texts {

inline const QString kImageLoadFailed = QStringLiteral("图片加载失败");

} // namespace orvo::custom_texts
