#pragma once

#include <QString>
#include <functional>

class QPainter;
class QRect;

namespace orvo {

// Paints what `draw` paints into a `rect.size()` box through a pixmap kept in the process's
// pixmap cache under `key` (with the size and the device's pixel ratio appended), so shapes that
// repeat on every card of a grid (backgrounds, buttons) are rasterised once, not every frame.
// `key` names everything the drawing depends on besides the size, colours included.
void paintCached(QPainter& painter, const QRect& rect, const QString& key,
                 const std::function<void(QPainter&, const QRect&)>& draw);

} // namespace orvo
