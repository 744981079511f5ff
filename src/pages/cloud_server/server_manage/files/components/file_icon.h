#pragma once

#include "models/cloud_server/server_file.h"

#include <QColor>
#include <QRect>
#include <optional>

class QPainter;

namespace orvo {

// The icon of a kind at the 24 px design size: a glyph of the hosted-server icon set in a colour,
// and optionally a bold badge text centred over it, its bottom 2.4 px above the icon's bottom.
// A colour that is absent is the theme's text colour.
struct FileIconStyle {
    const char* glyph;
    std::optional<QRgb> color;
    const char* badge = nullptr; // none
    qreal badgeSize = 6;
    std::optional<QRgb> badgeColor;
};

FileIconStyle fileIconStyle(FileType type);

// Paints the kind's icon scaled into `box` (square), the text colour given; rasterised once per
// kind, size and colour.
void paintFileIcon(QPainter& painter, const QRect& box, FileType type, const QColor& textColor);

} // namespace orvo
