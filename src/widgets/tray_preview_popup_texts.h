#pragma once

#include <QString>

namespace orvo::tray_preview_texts {

inline const QString kTitle = QStringLiteral("新消息");
inline const QString kIgnoreAll = QStringLiteral("忽略全部");
// More unread messages than a badge shows.
inline const QString kManyUnread = QStringLiteral("99+");

} // namespace orvo::tray_preview_texts
