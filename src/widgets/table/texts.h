#pragma once

#include <QString>

namespace orvo::table_texts {

// The context menu of a selectable cell.
inline const QString kCopy = QStringLiteral("复制");
inline const QString kSelectAll = QStringLiteral("全选");

} // namespace orvo::table_texts
