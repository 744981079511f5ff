#pragma once

#include "theme/rich_text_styles.h"
#include "theme/theme_data.h"

#include <QColor>
#include <QString>
#include <optional>

namespace orvo {

// The colours every widget draws with, read at painting time from the theme in effect
// (ThemeProvider of the current AppContext; the dark theme when there is none).
class ThemeHelper {
public:
    static const ThemeData& data();

    // The same colour with its alpha REPLACED by `fraction` (0..1), not multiplied.
    static QColor withOpacity(QColor color, qreal fraction);

    static QColor textColor();          // the scheme's on-surface colour (configured text)
    static QColor secondaryTextColor(); // textColor at 65 %
    static QColor primaryColor();
    static QColor secondaryColor();
    static QColor errorColor();
    static QColor cardColor();
    static QColor backgroundColor();
    static QColor hoverColor();
    static QColor selectedColor(); // the configured highlight: selected rows and entries
    static QColor disabledColor(); // the base theme's: white 38 % on dark, black 38 % on light
    // The base scheme's outline at 30 %; deliberately NOT the configured divider colour, which
    // only colours the stock dividers and the inline-code background.
    static QColor dividerColor();
    static QColor iconColor();
    static QColor textTheme(); // a colour: the body text colour
    static QColor progressBackgroundColor();
    static QColor borderColor();
    static QColor dialogHoverColor();
    static QColor shimmerBaseColor();
    static QColor shimmerHighlightColor();
    static QString titleLogoPath();

    // Copy of the current theme whose unselected check boxes and radio buttons use dividerColor.
    static ThemeData createCheckboxTheme();
    static TooltipStyle createTooltipTheme();
    static ThemeData createCustomTheme(const TooltipStyle& tooltip);
    static RichTextStyles getRichTextEditorStyles(std::optional<QColor> color = std::nullopt);
    // The style sheet of HTML content in the current theme.
    static QString getHtmlContentStyles();
};

} // namespace orvo
