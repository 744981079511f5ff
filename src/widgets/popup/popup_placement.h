#pragma once

#include "widgets/popup/popup_direction.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvo {

// Where floating panels go. Pure functions over rectangles in one coordinate system (the
// overlay's), so every rule can be checked without a window.

// The fixed nudge of each direction.
QPoint popupDirectionOffset(PopupDirection direction);

// The box of a popup panel of `size` for an anchor: the direction's reference point of the panel
// lands on the anchor's bottom centre plus the direction's offset plus `offset`. The box is then
// shifted (never resized) to stay inside `bounds`; a box larger than `bounds` keeps its top-left
// edge inside.
QRect placePopupPanel(const QRect& anchor, const QSize& size, PopupDirection direction, QPoint offset,
                      const QRect& bounds);

struct TooltipPlacement {
    QRect rect;
    bool below = false;
};

// A hover hint of `size`, horizontally centred on the anchor and `offset.y()` away from its top or
// bottom edge. It goes on the preferred side unless only the other side has room. Horizontally it
// keeps a left margin of offset.x() when that is 0 or more, and a right margin of |offset.x()|.
TooltipPlacement placeTooltip(const QRect& anchor, const QSize& size, const QRect& bounds, bool preferBelow,
                              QPoint offset);

// The open menu of a drop-down field: as wide as the field, `gap` below it; above it when only that
// side has room for the whole menu; when neither has, on the roomier side, cut to the room there.
QRect placeDropdownMenu(const QRect& field, const QSize& size, const QRect& bounds, int gap);

// A context menu at the pointer: its top-left corner at `pointer`; it opens to the left of or
// above the pointer where it would leave `bounds` otherwise, and is shifted inside as a last resort.
QRect placeContextMenu(QPoint pointer, const QSize& size, const QRect& bounds);

} // namespace orvo
