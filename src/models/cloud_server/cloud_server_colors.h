#pragma once

#include <QColor>
#include <QRgb>

namespace orvo::cloud_server_colors {

// Status colours of a hosted server: opaque, fixed by design rather than by the theme.
inline constexpr QRgb kRunningGreen = 0xFF4CAF50;
inline constexpr QRgb kStoppedRed = 0xFFE53935;
inline constexpr QRgb kStartingYellow = 0xFFFFEB3B;
inline constexpr QRgb kUnknownGrey = 0xFF757575;
inline constexpr QRgb kInstallingOrange = 0xFFFF9800;

// The console's dark scheme.
inline constexpr QRgb kTerminalBackground = 0xFF1E1E1E;
inline constexpr QRgb kTerminalForeground = 0xFFCCCCCC;
// Cursor and selection: #AEAFAD at alpha AA.
inline constexpr QRgb kTerminalSelection = 0xAAAEAFAD;
// The eight ANSI colours and their bright forms, indices 0 to 15.
inline constexpr QRgb kTerminalPalette[16] = {
    0xFF000000, 0xFFCD3131, 0xFF0DBC79, 0xFFE5E510, 0xFF2472C8, 0xFFBC3FBC, 0xFF11A8CD, 0xFFE5E5E5,
    0xFF666666, 0xFFF14C4C, 0xFF23D18B, 0xFFF5F543, 0xFF3B8EEA, 0xFFD670D6, 0xFF29B8DB, 0xFFFFFFFF,
};

// The ordering pages' fixed colours: the integration placeholder's verdict strip, the package
// card's badge box, the verdict texts and the egg card's description accents.
inline constexpr QRgb kVerdictStripDark = 0xFF2A2C31;
inline constexpr QRgb kBadgeBoxDark = 0xFF302F2F;
inline constexpr QRgb kTestedGreen = 0xFF0CD99D;
inline constexpr QRgb kUntestedRed = 0xFFFF6B6B;
inline constexpr QRgb kVerdictPassedGreen = 0xFF4CAF50;
inline constexpr QRgb kAmber800 = 0xFFFF8F00;

inline QColor color(QRgb rgba) {
    return QColor::fromRgba(rgba);
}

} // namespace orvo::cloud_server_colors
