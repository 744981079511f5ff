#pragma once

#include <QString>

// Texts of the rich-text editor and viewer.
namespace orvo::rich_text_texts {

inline const QString kBold = QStringLiteral("加粗");
inline const QString kItalic = QStringLiteral("斜体");
inline const QString kUnderline = QStringLiteral("下划线");
inline const QString kInlineCode = QStringLiteral("行内代码");
inline const QString kQuote = QStringLiteral("引用");

} // namespace orvo::rich_text_texts
