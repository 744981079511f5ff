#pragma once

#include <QString>

namespace orvo {

// A workshop description's BBCode as Markdown, by eleven replacements in a fixed order (images,
// bold, italic, underline as "__", strike, links with and without a text, list items, list tags
// removed, inline code, quotes). Tag names match in any case; a pair must close on its own line,
// except a quote, which may span lines. Every other tag and all other text stay as they are.
QString convertBBCodeToMarkdown(const QString& bbcode);

} // namespace orvo
