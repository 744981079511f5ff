#pragma once

#include <QString>

// Texts of the reorderable list of expandable sections.
namespace orvo::drag_list_texts {

inline const QString kAdd = QStringLiteral("创建频道");

} // namespace orvo::drag_list_texts
