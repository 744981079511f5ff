#pragma once

#include <QString>

namespace orvo::tray_preview_texts {

inline const QString kTitle = QStringLiteral("新消息");
inline const QString kIgnoreAll = QStringLiteral("忽略全部");

} // namespace orvo::tray_preview_texts
