#pragma once

#include <QString>

namespace orvo::toast_texts {

inline const QString kNotInitialised = QStringLiteral("警告: ToastManager未初始化，请先调用init方法");

} // namespace orvo::toast_texts
