#pragma once

#include <QColor>

// The update screen has one dark design of its own, whatever theme the user chose: it is shown
// before any theme of the client matters. Its fixed colours live here.
namespace orvo::updating_style {

inline const QColor kBackgroundTop = QColor(0x0E, 0x12, 0x1F);
inline const QColor kBackgroundBottom = QColor(0x1B, 0x1F, 0x3A);
inline const QColor kGlowInner = QColor(0x6C, 0x5C, 0xE7, 0x70);
inline const QColor kGlowOuter = QColor(0x6C, 0x5C, 0xE7, 0x00);
inline const QColor kAccentGlow = QColor(0x00, 0xB4, 0xD8, 0x30);
inline const QColor kText = QColor(0xFF, 0xFF, 0xFF);
inline const QColor kSecondaryText = QColor(0xFF, 0xFF, 0xFF, 0xB3);
inline const QColor kNotesBorder = QColor(0xFF, 0xFF, 0xFF, 0x33);
inline const QColor kNotesBackground = QColor(0xFF, 0xFF, 0xFF, 0x0A);
inline const QColor kScrollHandle = QColor(0xFF, 0xFF, 0xFF, 0x66);
inline const QColor kTrack = QColor(0xFF, 0xFF, 0xFF, 0x26);
inline const QColor kFillStart = QColor(0x6C, 0x5C, 0xE7);
inline const QColor kFillEnd = QColor(0x00, 0xB4, 0xD8);
inline const QColor kCloseBackground = QColor(0xFF, 0xFF, 0xFF, 0x1A);
inline const QColor kCloseHover = QColor(0xE5, 0x39, 0x35);
inline const QColor kCloseIcon = QColor(0xFF, 0xFF, 0xFF);

} // namespace orvo::updating_style
