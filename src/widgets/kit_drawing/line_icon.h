#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace orvo {

// The small line icons of the kit controls, drawn with strokes so they take any theme colour and
// stay sharp at every size. Each is designed on a 24 × 24 grid and scaled into the given square.
enum class LineIcon {
    Bold,
    Italic,
    Underline,
    Code,
    Quote,
    RotateLeft,
    RotateRight,
    ZoomIn,
    ZoomOut,
    Reset,
    Close,
    ChevronLeft,
    ChevronRight,
    Plus,
    Image,
    Gif,
    Refresh,
    BrokenImage,
    Strike,
    Link,
    TextColor,
    BackgroundColor,
    Smiley,
    Send,
    ArrowUp,
    ArrowDown,
    Clock,
    ErrorOutline,
};

class LineIcons {
public:
    // Draws `icon` centred in `rect` (the largest square inside it).
    static void paint(QPainter& painter, const QRectF& rect, LineIcon icon, const QColor& color);
    // The icon as a pixmap of `size` logical pixels at the given device pixel ratio.
    static QPixmap pixmap(LineIcon icon, int size, const QColor& color, qreal devicePixelRatio = 1.0);
};

} // namespace orvo
