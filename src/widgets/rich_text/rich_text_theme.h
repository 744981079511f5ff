#pragma once

#include "foundation/delta/delta_style.h"

#include <QColor>
#include <optional>

class QTextEdit;

namespace orvo {

// The rich-text styles of the current theme in the form the delta document layer and a text
// edit take them. Editors and viewers read it again on every theme change.
class RichTextTheme {
public:
    // `color` replaces the body text colour (and the link colour), as the theme's rich-text
    // styles define.
    static DeltaStyle deltaStyle(std::optional<QColor> color = std::nullopt);
    // Body text, placeholder and selection colours on a transparent base.
    static void applyPalette(QTextEdit& edit, std::optional<QColor> color = std::nullopt);
};

} // namespace orvo
