#pragma once

#include <QColor>

namespace orvo::dst {

// The DoNotStarveTogether editor's own palette: a wooden board with parchment fields and gold
// lettering, the same in every application theme.
inline const QColor kGold{0xD4, 0xA5, 0x74};
inline const QColor kCream{0xF5, 0xE6, 0xD3};
inline const QColor kInk{0x2B, 0x24, 0x19};
inline const QColor kBark{0x8B, 0x6F, 0x47};
inline const QColor kWood{0x8B, 0x73, 0x55};
inline const QColor kParchment{0xE8, 0xDC, 0xC8};
// The highlight gradient, top to bottom: the selected tab, a hovered arrow, the save button.
inline const QColor kHighlightTop{0xF0, 0xD8, 0x99};
inline const QColor kHighlightMiddle{0xE8, 0xC8, 0x88};
inline const QColor kHighlightBottom{0xD4, 0xB8, 0x76};
// Text and border on the highlight gradient.
inline const QColor kOnHighlight{0x5C, 0x4A, 0x2E};
inline const QColor kHighlightBorder{0xA8, 0x8F, 0x5F};
// The board's diagonal gradient and the panel over it.
inline const QColor kBoardEdge{0x19, 0x14, 0x10};
inline const QColor kBoardMiddle{0x0F, 0x0C, 0x09};
inline const QColor kPanelFill{0x2A, 0x1F, 0x15};
inline const QColor kWarning{0xFF, 0x98, 0x00}; // the dialogs' warning icon

// `color` with its alpha set to `opacity` (0..1).
inline QColor dstAlpha(QColor color, qreal opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace orvo::dst
