#pragma once

#include <QRect>

class QPainter;

namespace orvo {

// The note after the 200th entry: an information icon and the text on the card colour, a divider
// line above.
void paintTooManyFilesNote(QPainter& painter, const QRect& rect);

} // namespace orvo
