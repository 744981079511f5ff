#pragma once

#include <QColor>

class QsciLexer;

namespace orvo {

// The editor's dark colour theme, the same in both application themes.
namespace code_theme {
inline constexpr QRgb kPaper = 0x282A36;
inline constexpr QRgb kText = 0xF8F8F2;
inline constexpr QRgb kComment = 0x6272A4;
inline constexpr QRgb kString = 0xF1FA8C;
inline constexpr QRgb kKeyword = 0xFF79C6;
inline constexpr QRgb kNumber = 0xBD93F9;
inline constexpr QRgb kType = 0x8BE9FD;
inline constexpr QRgb kFunction = 0x50FA7B;
inline constexpr QRgb kSelection = 0x44475A;
inline constexpr int kFontPixels = 14;
} // namespace code_theme

// The monospace font of both fields, with CJK glyphs of the same cell width.
QFont codeFont();

// Sets the theme on every style of `lexer`: the paper, the font and a colour by what the style
// describes (comments, strings, keywords, numbers, types, functions; the text colour otherwise).
void applyCodeTheme(QsciLexer& lexer);

} // namespace orvo
