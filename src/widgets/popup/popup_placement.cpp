#include "widgets/popup/popup_placement.h"

#include <QPointF>
#include <QtMath>
#include <algorithm>
#include <cstdlib>

namespace orvo {

namespace {

// Shifts `start` so that [start, start + length) lies in [low, high); a length that does not fit
// starts at `low`.
int clampSpan(int start, int length, int low, int high) {
    if (length >= high - low)
        return low;
    return std::clamp(start, low, high - length);
}

QRect clampInto(QRect box, const QRect& bounds) {
    box.moveLeft(clampSpan(box.left(), box.width(), bounds.left(), bounds.left() + bounds.width()));
    box.moveTop(clampSpan(box.top(), box.height(), bounds.top(), bounds.top() + bounds.height()));
    return box;
}

QPointF referencePoint(PopupDirection direction, const QSize& size) {
    const qreal w = size.width();
    const qreal h = size.height();
    switch (direction) {
    case PopupDirection::Top:
        return {w / 2, 0};
    case PopupDirection::Right:
        return {w, h / 2};
    case PopupDirection::Bottom:
        return {w / 2, h};
    case PopupDirection::Left:
        break;
    }
    return {0, h / 2};
}

} // namespace

QPoint popupDirectionOffset(PopupDirection direction) {
    switch (direction) {
    case PopupDirection::Top:
        return {0, -10};
    case PopupDirection::Right:
        return {10, 0};
    case PopupDirection::Bottom:
        return {0, 40};
    case PopupDirection::Left:
        break;
    }
    return {-10, 0};
}

QRect placePopupPanel(const QRect& anchor, const QSize& size, PopupDirection direction, QPoint offset,
                      const QRect& bounds) {
    const QPointF anchorPoint(anchor.x() + anchor.width() / 2.0, anchor.y() + anchor.height());
    const QPointF topLeft =
        anchorPoint + QPointF(popupDirectionOffset(direction) + offset) - referencePoint(direction, size);
    return clampInto(QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())), size), bounds);
}

TooltipPlacement placeTooltip(const QRect& anchor, const QSize& size, const QRect& bounds, bool preferBelow,
                              QPoint offset) {
    const int gap = offset.y();
    const int top = bounds.top();
    const int bottom = bounds.top() + bounds.height();
    const int anchorBottom = anchor.y() + anchor.height();
    const bool fitsBelow = anchorBottom + gap + size.height() <= bottom;
    const bool fitsAbove = anchor.y() - gap - size.height() >= top;
    const bool below = preferBelow ? fitsBelow || !fitsAbove : !fitsAbove && fitsBelow;

    const int leftMargin = std::max(offset.x(), 0);
    const int rightMargin = std::abs(offset.x());
    const int low = bounds.left() + leftMargin;
    const int high = bounds.left() + bounds.width() - rightMargin;
    int x = 0;
    if (size.width() >= high - low)
        x = low + (high - low - size.width()) / 2; // wider than the room: centred in it
    else
        x = std::clamp(qRound(anchor.x() + anchor.width() / 2.0 - size.width() / 2.0), low,
                       high - size.width());

    int y = below ? anchorBottom + gap : anchor.y() - gap - size.height();
    y = clampSpan(y, size.height(), top, bottom);
    return {QRect(QPoint(x, y), size), below};
}

QRect placeDropdownMenu(const QRect& field, const QSize& size, const QRect& bounds, int gap) {
    const int top = bounds.top();
    const int bottom = bounds.top() + bounds.height();
    const int roomBelow = bottom - (field.y() + field.height() + gap);
    const int roomAbove = field.y() - gap - top;
    const int width = field.width();
    int height = size.height();
    bool below = true;
    if (height > roomBelow) {
        if (height <= roomAbove)
            below = false;
        else {
            below = roomBelow >= roomAbove;
            height = std::max(0, below ? roomBelow : roomAbove);
        }
    }
    const int y = below ? field.y() + field.height() + gap : field.y() - gap - height;
    const int x = clampSpan(field.x(), width, bounds.left(), bounds.left() + bounds.width());
    return QRect(x, y, width, height);
}

namespace {

// One axis of a menu at the pointer: after the pointer, else before it, else shifted inside.
int menuSpan(int pointer, int length, int low, int high) {
    if (pointer + length <= high)
        return std::max(pointer, low);
    if (pointer - length >= low)
        return pointer - length;
    return clampSpan(pointer, length, low, high);
}

} // namespace

QRect placeContextMenu(QPoint pointer, const QSize& size, const QRect& bounds) {
    const int x = menuSpan(pointer.x(), size.width(), bounds.left(), bounds.left() + bounds.width());
    const int y = menuSpan(pointer.y(), size.height(), bounds.top(), bounds.top() + bounds.height());
    return QRect(QPoint(x, y), size);
}

} // namespace orvo
