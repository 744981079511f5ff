#pragma once

#include "theme/theme_config.h"
#include "theme/theme_data.h"
#include "theme/theme_type.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace orvo {

// Turns a theme choice into colours. `platformDark` decides what System means at the moment of
// the call (ThemeProvider passes the operating system's current scheme).
class AppTheme {
public:
    // The concrete theme a choice stands for: System becomes Dark or Light.
    static ThemeType resolve(ThemeType type, bool platformDark);
    static ThemeConfig getThemeConfig(ThemeType type, bool platformDark);
    static ThemeData getThemeData(ThemeType type, bool platformDark);

    // The style sheet of HTML content shown in a QTextDocument (set it as the default style sheet
    // before the HTML).
    static QString getHtmlContentStyles(const ThemeData& data);

    // What plain Qt widgets draw with, so they follow the theme too.
    static QPalette palette(const ThemeData& data);
    // Noto Sans CJK SC with Noto Color Emoji behind it: the same layout on every machine.
    static QStringList fontFamilies();
    static QFont baseFont();
    // Registers the font files in `folder` with the application. The Windows folder ships the
    // theme's fonts in fonts/ beside the executable; Linux has them from its packages.
    static void loadBundledFonts(const QString& folder);
};

} // namespace orvo
