#pragma once

#include "theme/theme_config.h"
#include "theme/theme_type.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QStringList>
#include <array>

namespace orvo {

// The fifteen text styles of a theme, largest first.
enum class TextRole {
    DisplayLarge,
    DisplayMedium,
    DisplaySmall,
    HeadlineLarge,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    TitleSmall,
    BodyLarge,
    BodyMedium,
    BodySmall,
    LabelLarge,
    LabelMedium,
    LabelSmall,
};
inline constexpr int kTextRoleCount = 15;

struct TextStyle {
    int pixelSize = 14;
    int weight = QFont::Normal;
    QColor color;
    qreal lineHeight = 1.35;   // multiple of the font size
    qreal letterSpacing = 0.1; // pixels
    QStringList families;      // first family, then the fallbacks
    QFont font() const;
};

// The colour roles of a theme; roles not set from the configuration keep the base theme's values.
struct ColorScheme {
    bool dark = true;
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor background;
    QColor onBackground;
    QColor outline;
};

// How hover hints are drawn.
struct TooltipStyle {
    QColor background;
    int radius = 4;
    QColor shadowColor;
    QPoint shadowOffset{0, 2};
    int shadowBlur = 4;
    int textPixelSize = 12;
    QColor textColor;
    int verticalOffset = 20;
    bool preferBelow = true;
};

// Everything a widget needs to draw in one concrete theme. Built by AppTheme::getThemeData.
struct ThemeData {
    ThemeType type = ThemeType::Dark; // Dark, Light or Cartoon; never System
    ThemeConfig config;
    ColorScheme scheme;

    QColor primaryColor;
    QColor scaffoldBackground;
    QColor cardColor;
    QColor hoverColor;
    QColor highlightColor;
    QColor dividerColor;          // the base theme's own, not the configured divider
    QColor disabledColor;         // the base theme's own
    QColor uncheckedControlColor; // unselected check boxes and radio buttons

    QColor appBarBackground;
    QColor appBarForeground;
    QColor dividerThemeColor; // the configured divider: lines drawn as dividers, inline-code background
    int dividerThickness = 1;
    QColor iconColor;
    QColor dialogBackground;
    TooltipStyle tooltip;
    std::array<TextStyle, kTextRoleCount> textStyles;

    const TextStyle& textStyle(TextRole role) const { return textStyles[static_cast<int>(role)]; }
};

} // namespace orvo
